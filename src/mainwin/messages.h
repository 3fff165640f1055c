#pragma once

#include <QDir>
#include <QString>

/// The texts the main window shows, in one place.
namespace Messages {

inline QString incompatibleData() {
    return QStringLiteral("المشغل غير متوافق مع قواعد البيانات");
}
inline QString bookFull() {
    return QStringLiteral("ربما امتلا البرنامج بالفواتير");
}
inline QString pageFull() {
    return QStringLiteral("ربما امتلات الصفحة");
}
inline QString promptName() {
    return QStringLiteral("ادخل الاسم");
}
inline QString promptPrice() {
    return QStringLiteral("ادخل السعر");
}
inline QString promptExpire() {
    return QStringLiteral("ادخل تاريخ الصلاحية");
}
inline QString promptQuantity() {
    return QStringLiteral("ادخل الكمية");
}
inline QString promptCompany() {
    return QStringLiteral("ادخل الشركة");
}
inline QString nameTooShort() {
    return QStringLiteral("اسم الدواء قصير جدا");
}
inline QString badPrice() {
    return QStringLiteral("ادخل سعر الدواء صححيا ");
}
inline QString badExpire() {
    return QStringLiteral("True Value like this 06-2015 , 11-2012 , 01-2014");
}
inline QString badQuantity() {
    return QStringLiteral("ادخل الكمية المتهية ");
}
inline QString deleteQuestion(const QString& name) {
    return QStringLiteral("       ") + name;
}
inline QString unprintableExpiries() {
    return QStringLiteral("يجب ان تكون كل تواريخ الصلاحية بالصياغة السيليمة مثل 03-2015");
}

/// OK in the search dialog before a drug was chosen from the list.
inline QString noDrugChosen() {
    return QStringLiteral("اختر الدواء أولا: اضغط على اسمه في قائمة النتائج");
}

/// A typed text holds characters that the report file cannot store.
inline QString unstorableText(const QString& text) {
    return QStringLiteral("لا يمكن حفظ هذا النص في ملف التقرير لأنه يحتوي على حروف غير مدعومة:\n%1\n"
                          "لم يحفظ شيء. اكتب النص بحروف عربية أو لاتينية فقط.")
        .arg(text);
}

/// Another copy of the program already works on the same data folder.
inline QString alreadyRunning() {
    return QStringLiteral("البرنامج مفتوح بالفعل على نفس ملفات البيانات.\n"
                          "استعمل النسخة المفتوحة، أو أغلقها ثم افتح البرنامج من جديد.");
}

/// Beside the progress of reading a long drug list.
inline QString readingDrugList() {
    return QStringLiteral("جار قراءة قائمة الأدوية وفحصها...");
}

/// Before the drug database update replaces every drug: the counts and the question.
inline QString drugUpdateQuestion(int listDrugs, int currentDrugs, bool currentExists) {
    const QString current = currentExists
                                ? QStringLiteral("وقاعدة الأدوية الحالية فيها %1 دواء.").arg(currentDrugs)
                                : QStringLiteral("ولا توجد قاعدة أدوية حالية.");
    return QStringLiteral("قائمة الأدوية الجديدة فيها %1 دواء، %2\n"
                          "التحديث يضع أدوية القائمة مكان كل أدوية القاعدة الحالية، "
                          "وتحفظ القاعدة الحالية نسخة احتياطية في المجلد Files/DBI.\n"
                          "هل تريد تحديث قاعدة الأدوية؟")
        .arg(QString::number(listDrugs), current);
}

/// The lock against a second copy was written on another computer (a shared
/// data folder). Yes (the default) ends the program here; No takes the lock.
inline QString lockedByOtherComputer(const QString& host, const QString& lockPath) {
    const QString computer =
        host.isEmpty() ? QStringLiteral("جهاز آخر") : QStringLiteral("الجهاز \"%1\"").arg(host);
    return QStringLiteral("ملفات البيانات محجوزة للبرنامج على %1، كما يقول ملف القفل:\n%2\n"
                          "لا يمكن من هنا معرفة هل ما زال البرنامج مفتوحا هناك، وفتحه على جهازين معا "
                          "يضيع ما يحفظه أحدهما.\n\n"
                          "هل البرنامج ما زال مفتوحا على %1؟\n"
                          "نعم، أو لا أعرف: يغلق البرنامج هنا ولا يغير شيئا.\n"
                          "لا، هو مغلق هناك: يفتح البرنامج هنا ويحجز الملفات لهذا الجهاز.")
        .arg(computer, QDir::toNativeSeparators(lockPath));
}

/// The other computer took the lock again while this one tried to take it over.
inline QString lockedByOtherComputerStill(const QString& host, const QString& lockPath) {
    return QStringLiteral("البرنامج مفتوح الآن على الجهاز \"%1\"، كما يقول ملف القفل:\n%2\n"
                          "أغلقه هناك ثم افتح البرنامج من جديد.")
        .arg(host, QDir::toNativeSeparators(lockPath));
}

/// A copy that is gone left its lock, and this user cannot remove it.
inline QString staleLockStuck(const QString& lockPath, const QString& reason) {
    return QStringLiteral("لا توجد نسخة أخرى من البرنامج مفتوحة، لكن نسخة أغلقت فجأة تركت ملف القفل:\n%1\n"
                          "ولا يمكن حذفه (%2).\n"
                          "احذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير الجهاز) ثم افتح البرنامج من جديد.")
        .arg(QDir::toNativeSeparators(lockPath), reason);
}

/// The lock file cannot be read, so whether another copy is open is not known.
inline QString unreadableLock(const QString& lockPath, const QString& reason) {
    return QStringLiteral("لا يمكن قراءة ملف القفل:\n%1\n(%2)\n"
                          "لذلك لا يعرف البرنامج هل نسخة أخرى منه مفتوحة على نفس الملفات.\n"
                          "إذا لم تكن هناك نسخة مفتوحة، فاحذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير "
                          "الجهاز) ثم افتح البرنامج من جديد.")
        .arg(QDir::toNativeSeparators(lockPath), reason);
}

/// A folder or another thing that is no regular file has the lock file's name.
inline QString lockNotAFile(const QString& lockPath) {
    return QStringLiteral("في مكان ملف القفل:\n%1\n"
                          "مجلد أو شيء آخر ليس ملفا عاديا، فلا يستطيع البرنامج منع فتح نسختين منه على نفس "
                          "الملفات.\nاحذفه أو انقله من مكانه ثم افتح البرنامج من جديد.")
        .arg(QDir::toNativeSeparators(lockPath));
}

/// The community button: its caption and the address it shows.
inline QString communityCaption() {
    return QStringLiteral("مجتمع صيادلة التقارير");
}
inline QString communityAddress() {
    return QStringLiteral("https://community.ex-report.org/pharmacists");
}

} // namespace Messages
