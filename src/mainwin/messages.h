#pragma once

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

/// The community button: its caption and the address it shows.
inline QString communityCaption() {
    return QStringLiteral("مجتمع صيادلة التقارير");
}
inline QString communityAddress() {
    return QStringLiteral("https://community.ex-report.org/pharmacists");
}

/// The data folder chosen last time is gone or holds no book now.
inline QString rememberedFolderUnavailable(const QString& remembered, const QString& instead) {
    return QStringLiteral("مجلد البيانات الذي اخترته من قبل غير موجود أو لا يحتوي على ملفات البرنامج:\n%1\n"
                          "ربما انقطع الاتصال بالمجلد المشترك. لم يتغير فيه شيء.\n\n"
                          "هل تريد فتح مجلد البيانات الخاص بهذا المستخدم بدلا منه؟\n%2")
        .arg(remembered, instead);
}

/// A data folder without the marker: lay out the sample there?
inline QString offerSampleLayout(const QString& folder) {
    return QStringLiteral("هذا المجلد لا يحتوي على ملفات البرنامج:\n%1\n\n"
                          "هل تريد إنشاء دفتر تقارير جديد فيه مع قاعدة بيانات الأدوية النموذجية؟")
        .arg(folder);
}

/// No installed sample to lay out a new data folder from.
inline QString noSampleData(const QString& folder) {
    return QStringLiteral("لا يمكن إنشاء ملفات البرنامج في هذا المجلد لأن البيانات النموذجية غير موجودة "
                          "بجانب البرنامج. أعد تثبيت البرنامج.\n%1")
        .arg(folder);
}

/// The status line: which data folder is in use.
inline QString dataFolderInUse(const QString& folder) {
    // The path is isolated left to right, so its slashes stay where they belong.
    return QStringLiteral("مجلد البيانات: \u2066%1\u2069").arg(folder);
}

/// The menu command that opens another data folder, and its folder dialog.
inline QString openOtherDataFolder() {
    return QStringLiteral("فتح مجلد بيانات آخر");
}
inline QString chooseDataFolder() {
    return QStringLiteral("اختر مجلد البيانات");
}
/// The chosen folder could not be written into the settings.
inline QString cannotRememberDataFolder(const QString& folder) {
    return QStringLiteral("تعذر حفظ اختيار مجلد البيانات للمرات القادمة:\n%1\n"
                          "سيفتح البرنامج هذا المجلد هذه المرة فقط.")
        .arg(folder);
}
/// The program could not be started again on the chosen folder.
inline QString cannotOpenDataFolder(const QString& folder) {
    return QStringLiteral("تعذر فتح البرنامج على مجلد البيانات:\n%1\nما زال المجلد الحالي مفتوحا.")
        .arg(folder);
}

} // namespace Messages
