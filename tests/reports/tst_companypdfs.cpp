// One PDF file per company, several written at once: what is said to be
// written is there, whole, in the companies' order, and the first failure is
// the one told.

#include "common/linkfreefiles.h"
#include "reports/suppliersheetprinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestCompanyPdfs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failureIsToldAndWrittenFilesListed() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A folder stands where the second company's file would go.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Beta.pdf")));
        const QStringList companies{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                                    QStringLiteral("alpha"), QStringLiteral("Delta")};
        const SupplierSheetFiles files =
            SavePdfsByCompany(companies, folder.path(), [](std::size_t i, const QString& path) {
                return WriteDataFileAtomically(path, QByteArray("%PDF-") + QByteArray::number(int(i)),
                                               WriteRole::Export);
            });
        QCOMPARE(files.result.cause, FileFault::FolderInTheWay);
        QVERIFY(files.result.error.contains(QStringLiteral("Beta.pdf")));
        QVERIFY(!files.written.isEmpty());
        QCOMPARE(files.written.first(),
                 QDir::toNativeSeparators(folder.filePath(QStringLiteral("Alpha.pdf"))));
        const QStringList order{QStringLiteral("Alpha.pdf"), QStringLiteral("Gamma.pdf"),
                                QStringLiteral("alpha (2).pdf"), QStringLiteral("Delta.pdf")};
        qsizetype last = -1;
        for (const QString& written : files.written) {
            const QString name = QFileInfo(written).fileName();
            QVERIFY2(order.indexOf(name) > last, qPrintable(name));
            last = order.indexOf(name);
            QFile file(written);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().startsWith("%PDF-"));
        }
        // Nothing is written that the list does not name.
        const QStringList onDisk = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(onDisk.size(), files.written.size());
    }

    void everyCompanyGetsItsFile() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList companies;
        for (int i = 0; i < 12; ++i)
            companies.append(QStringLiteral("شركة %1").arg(i));
        const SupplierSheetFiles files =
            SavePdfsByCompany(companies, folder.path(), [&](std::size_t i, const QString& path) {
                return WriteDataFileAtomically(path, companies.at(qsizetype(i)).toUtf8(), WriteRole::Export);
            });
        QVERIFY(files.result.ok());
        QCOMPARE(files.written.size(), companies.size());
        for (qsizetype i = 0; i < companies.size(); ++i) {
            QFile file(files.written.at(i));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), companies.at(i));
        }
    }
};

QTEST_MAIN(TestCompanyPdfs)
#include "tst_companypdfs.moc"
