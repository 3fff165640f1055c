#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A device that takes what is written until its Nth write fails, or whose
// flush fails, with the system's words it is given: the failures of a full or
// broken disk without a full disk. It keeps what it took.
class FailDevice : public QIODevice {
public:
    // `failingWrite` counts from 1; 0 never fails a write.
    FailDevice(int failingWrite, bool flushFails, QString words)
        : failingWrite_(failingWrite), flushFails_(flushFails), words_(std::move(words)) {
        open(QIODevice::WriteOnly);
    }

    // Stands for a file's flush and sync to the disk.
    bool flush() {
        if (!flushFails_)
            return true;
        setErrorString(words_);
        return false;
    }

    const QByteArray& taken() const { return taken_; }
    int writes() const { return writes_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (++writes_ == failingWrite_) {
            setErrorString(words_);
            return -1;
        }
        taken_.append(data, size);
        return size;
    }

private:
    int failingWrite_;
    bool flushFails_;
    QString words_;
    QByteArray taken_;
    int writes_ = 0;
};
