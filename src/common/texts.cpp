/*
 * Holds the program's user-facing wording, mostly Arabic, as functions that return ready strings
 * or lists, with values filled into numbered %N placeholders through QString::arg. Counts go
 * through counted(), which picks one of five noun forms from the number. Each countOf… helper
 * feeds counted() the five forms for one noun, and many messages call those helpers to spell their
 * counts. Paths, dates, codes and typed input set inside right-to-left sentences are wrapped in
 * left-to-right embedding marks (U+202A … U+202C) or isolate marks (U+2066 … U+2069) so their
 * characters keep their written order. No function keeps state, so they can be called in any
 * order.
 */
#include "common/texts.h"

// The catalogue's texts. Declared, grouped and explained in texts.h; a change of
// wording here rebuilds this file alone.
namespace Texts {

// For 1 and 2 the whole count decides the form; for any other count only its last two digits do.
// The mapping is 1 → one, 2 → two, last two digits 3..10 → few, 11..99 → many, and everything else
// → other. Worked: 7 → few, 25 → many, 103 (last two 03) → few, 111 → many, while 0, 100, 101 and
// 102 all land on other. A negative count leaves a negative remainder, so it also lands on other.
QString counted(qint64 count, const CountForms& forms) {
    const qint64 lastTwo = count % 100;
    const QString& form = count == 1                      ? forms.one
                          : count == 2                    ? forms.two
                          : lastTwo >= 3 && lastTwo <= 10 ? forms.few
                          : lastTwo >= 11                 ? forms.many
                                                          : forms.other;
    // Forms without %1, such as the one and two forms, come back unchanged and show no digits. The
    // others get the count in ASCII digits, because arg with a number and no %L uses the C locale.
    return form.contains(u"%1") ? form.arg(count) : form;
}
// The many and other forms are the same text here. So 1 gives the word with no digit, 5 gives the
// few form "5 أدوية", and both 40 and 100 give "%1 دواء" filled in.
QString countOfDrugs(qint64 count) {
    return counted(count, {QStringLiteral("دواء واحد"), QStringLiteral("دواءان"), QStringLiteral("%1 أدوية"),
                           QStringLiteral("%1 دواء"), QStringLiteral("%1 دواء")});
}
// Same pattern as countOfDrugs, for faults. dataToolFaults spells its count through it: 1 gives
// the singular phrase, 2 the dual word, 4 the few plural.
QString countOfFaults(qint64 count) {
    return counted(count, {QStringLiteral("خطأ واحد"), QStringLiteral("خطآن"), QStringLiteral("%1 أخطاء"),
                           QStringLiteral("%1 خطأ"), QStringLiteral("%1 خطأ")});
}
// supplierHeading, supplierSheetsPreviewTitle and supplierSheetsPdfQuestion spell company counts
// through this. 0 companies takes the other form, so it reads as the digit before the singular
// noun.
QString countOfCompanies(qint64 count) {
    return counted(count, {QStringLiteral("شركة واحدة"), QStringLiteral("شركتان"), QStringLiteral("%1 شركات"),
                           QStringLiteral("%1 شركة"), QStringLiteral("%1 شركة")});
}
// Unlike the drug forms, many and other differ here. 11 gives the many form with a trailing alif,
// "11 عمودا", while 0 and 100 give the plain noun, "100 عمود".
QString countOfColumns(qint64 count) {
    return counted(count, {QStringLiteral("عمود واحد"), QStringLiteral("عمودان"), QStringLiteral("%1 أعمدة"),
                           QStringLiteral("%1 عمودا"), QStringLiteral("%1 عمود")});
}
// Same split as countOfColumns. For example 60 → "60 حرفا" (many) and 200 → "200 حرف" (other, last
// two digits 00). textTooLongInColumn, packCodeTooLong and packCodeFieldTooLong pass their
// character counts here.
QString countOfCharacters(qint64 count) {
    return counted(count, {QStringLiteral("حرف واحد"), QStringLiteral("حرفان"), QStringLiteral("%1 أحرف"),
                           QStringLiteral("%1 حرفا"), QStringLiteral("%1 حرف")});
}
QString applicationTitle() {
    return QStringLiteral("Kestor Ex-Report");
}
// The two-argument arg fills %1 and %2 in one pass, so a version text that itself contains "%2" is
// not filled again with dataVersion.
QString mainWindowCaption(const QString& version, const QString& dataVersion) {
    return QStringLiteral("Kestor Ex-Report  %1    IV =  %2").arg(version, dataVersion);
}
QString incompatibleData() {
    return QStringLiteral("المشغل غير متوافق مع قواعد البيانات");
}
QString dataOptionWithoutFolder() {
    // The doubled backslash in the literal gives one backslash, so the example shows as an
    // ordinary Windows path after the option name.
    return QStringLiteral("بعد --data يجب ذكر مجلد البيانات، مثل:\n--data D:\\Pharmacy");
}
QString noUserDataFolder() {
    return QStringLiteral("لا يعرف النظام مجلدا لبيانات المستخدم؛ اذكر مجلد البيانات بالخيار --data");
}
// %1 is the remembered folder and %2 the folder offered instead. Each stands on its own line, and
// a blank line separates the explanation from the question.
QString rememberedFolderUnavailable(const QString& remembered, const QString& instead) {
    return QStringLiteral("مجلد البيانات الذي اخترته من قبل غير موجود أو لا يحتوي على ملفات البرنامج:\n%1\n"
                          "ربما انقطع الاتصال بالمجلد المشترك. لم يتغير فيه شيء.\n\n"
                          "هل تريد فتح مجلد البيانات الخاص بهذا المستخدم بدلا منه؟\n%2")
        .arg(remembered, instead);
}
QString offerSampleLayout(const QString& folder) {
    return QStringLiteral("هذا المجلد لا يحتوي على ملفات البرنامج:\n%1\n\n"
                          "هل تريد إنشاء دفتر تقارير جديد فيه مع قاعدة بيانات الأدوية النموذجية؟")
        .arg(folder);
}
QString noSampleData(const QString& folder) {
    return QStringLiteral("لا يمكن إنشاء ملفات البرنامج في هذا المجلد لأن البيانات النموذجية غير موجودة "
                          "بجانب البرنامج. أعد تثبيت البرنامج.\n%1")
        .arg(folder);
}
QString openOtherDataFolder() {
    return QStringLiteral("فتح مجلد بيانات آخر");
}
QString chooseDataFolder() {
    return QStringLiteral("اختر مجلد البيانات");
}
// The folder path takes the second line. The last line says the choice holds for this run only, so
// the caller is expected to open the folder anyway.
QString cannotRememberDataFolder(const QString& folder) {
    return QStringLiteral("تعذر حفظ اختيار مجلد البيانات للمرات القادمة:\n%1\n"
                          "سيفتح البرنامج هذا المجلد هذه المرة فقط.")
        .arg(folder);
}
QString settingsNotWritten(const QString& file) {
    return QStringLiteral("تعذر حفظ الإعدادات في الملف:\n%1").arg(file);
}
// The chosen folder goes on its own line. The closing sentence tells the user that the folder
// already open stays in use.
QString cannotOpenDataFolder(const QString& folder) {
    return QStringLiteral("تعذر فتح البرنامج على مجلد البيانات:\n%1\nما زال المجلد الحالي مفتوحا.")
        .arg(folder);
}
QString alreadyRunning() {
    return QStringLiteral("البرنامج مفتوح بالفعل على نفس ملفات البيانات.\n"
                          "استعمل النسخة المفتوحة، أو أغلقها ثم افتح البرنامج من جديد.");
}
// %1 occurs twice, and arg replaces every occurrence of the lowest placeholder, so both mentions
// of the computer get the same text; %2 is the lock file. The last two lines spell out the
// answers: yes or "don't know" closes without changes, no opens here and takes the lock for this
// machine.
QString lockedByOtherComputer(const QString& computer, const QString& lockFile) {
    return QStringLiteral("ملفات البيانات محجوزة للبرنامج على %1، كما يقول ملف القفل:\n%2\n"
                          "لا يمكن من هنا معرفة هل ما زال البرنامج مفتوحا هناك، وفتحه على جهازين معا "
                          "يضيع ما يحفظه أحدهما.\n\n"
                          "هل البرنامج ما زال مفتوحا على %1؟\n"
                          "نعم، أو لا أعرف: يغلق البرنامج هنا ولا يغير شيئا.\n"
                          "لا، هو مغلق هناك: يفتح البرنامج هنا ويحجز الملفات لهذا الجهاز.")
        .arg(computer, lockFile);
}
// Puts the name in quotation marks after the word for computer, making a phrase for the %1 slot of
// the lock messages. otherComputer is the counterpart that carries no name.
QString namedComputer(const QString& name) {
    return QStringLiteral("الجهاز \"%1\"").arg(name);
}
QString otherComputer() {
    return QStringLiteral("جهاز آخر");
}
// Same placeholders as lockedByOtherComputer: %1 is the computer phrase and %2 the lock file. This
// text only tells the user to close the other copy; it asks nothing.
QString lockedByOtherComputerStill(const QString& computer, const QString& lockFile) {
    return QStringLiteral("البرنامج مفتوح الآن على %1، كما يقول ملف القفل:\n%2\n"
                          "أغلقه هناك ثم افتح البرنامج من جديد.")
        .arg(computer, lockFile);
}
// %1 is the lock file path on its own line; %2 is the reason the removal failed, shown in
// parentheses. The text points out that deleting the file may need administrator rights.
QString staleLockStuck(const QString& lockFile, const QString& reason) {
    return QStringLiteral("لا توجد نسخة أخرى من البرنامج مفتوحة، لكن نسخة أغلقت فجأة تركت ملف القفل:\n%1\n"
                          "ولا يمكن حذفه (%2).\n"
                          "احذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير الجهاز) ثم افتح البرنامج من جديد.")
        .arg(lockFile, reason);
}
// The reason appears in parentheses on its own line under the path. The text asks the user to
// delete the lock only when no other copy is open.
QString unreadableLock(const QString& lockFile, const QString& reason) {
    return QStringLiteral("لا يمكن قراءة ملف القفل:\n%1\n(%2)\n"
                          "لذلك لا يعرف البرنامج هل نسخة أخرى منه مفتوحة على نفس الملفات.\n"
                          "إذا لم تكن هناك نسخة مفتوحة، فاحذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير "
                          "الجهاز) ثم افتح البرنامج من جديد.")
        .arg(lockFile, reason);
}
// Shown when something other than an ordinary file sits at the lock path. The text says duplicate
// starts can then not be prevented.
QString lockNotAFile(const QString& lockFile) {
    return QStringLiteral("في مكان ملف القفل:\n%1\n"
                          "مجلد أو شيء آخر ليس ملفا عاديا، فلا يستطيع البرنامج منع فتح نسختين منه على نفس "
                          "الملفات.\nاحذفه أو انقله من مكانه ثم افتح البرنامج من جديد.")
        .arg(lockFile);
}
// The hard-link case. The text explains that writing the lock would also change the other file,
// and asks the user to delete the lock.
QString lockHasOtherNames(const QString& lockFile) {
    return QStringLiteral("لملف القفل:\n%1\n"
                          "اسم آخر (وصلة صلبة إلى ملف آخر)، فلو كتب البرنامج فيه لغيّر ذلك الملف أيضا.\n"
                          "احذف ملف القفل ثم افتح البرنامج من جديد.")
        .arg(lockFile);
}
// Says the program will not save until the other copy closes and then tries again. It makes no
// statement about whether the save happens by itself.
QString lockLost(const QString& lockFile) {
    return QStringLiteral("لم يعد ملف القفل:\n%1\n"
                          "هو الذي فتحه البرنامج، وقد تكون نسخة أخرى من البرنامج تعمل الآن على نفس الملفات.\n"
                          "لن يحفظ البرنامج شيئا حتى تغلق النسخة الأخرى، ثم يحاول من جديد.")
        .arg(lockFile);
}
QString addDrugCaption() {
    return QStringLiteral("اضافة دواء");
}
QString newPageCaption() {
    return QStringLiteral("جديد");
}
QString deleteDrugCaption() {
    return QStringLiteral("حذف دواء");
}
QString byHandCaption() {
    return QStringLiteral("يدوي");
}
QString fromDatabaseCaption() {
    return QStringLiteral("من القاعدة");
}
QString printCaption() {
    return QStringLiteral("طباعة");
}
QString saveReportCaption() {
    return QStringLiteral("حفظ التقرير");
}
QString pharmacyNameCaption() {
    return QStringLiteral("اسم الصيدلية");
}
QString communityCaption() {
    return QStringLiteral("مجتمع صيادلة التقارير");
}
QString communityAddress() {
    return QStringLiteral("https://community.ex-report.org/pharmacists");
}
QString gridNameColumn() {
    return QStringLiteral("Name");
}
QString gridExpireColumn() {
    return QStringLiteral("Expire");
}
QString gridQuantityColumn() {
    return QStringLiteral("Quantity");
}
QString gridPriceColumn() {
    return QStringLiteral("Price");
}
QString gridCompanyColumn() {
    return QStringLiteral("Company");
}
// Only the item count is turned into digits here, with QString::number. Quantity and value arrive
// as strings, so their decimals and separators are whatever the caller formatted.
QString pageTotalsLine(qint64 drugCount, const QString& quantity, const QString& value) {
    return QStringLiteral("عدد الأصناف: %1    الكمية: %2    القيمة: %3")
        .arg(QString::number(drugCount), quantity, value);
}
QString dataFolderInUse(const QString& folder) {
    // The path is embedded left to right, so its slashes stay where they belong
    // (Qt draws no directional isolates, so an embedding it is).
    return QStringLiteral("مجلد البيانات: \u202A%1\u202C").arg(folder);
}
QString arrangeMenu() {
    return QStringLiteral("ترتيب");
}
QString arrangeByTradeName() {
    return QStringLiteral("حسب الاسم التجاري");
}
QString arrangeByCompany() {
    return QStringLiteral("حسب اسم الشركة");
}
QString arrangeByPrice() {
    return QStringLiteral("حسب السعر");
}
QString arrangeByQuantity() {
    return QStringLiteral("حسب الكمية");
}
QString arrangeByExpire() {
    return QStringLiteral("حسب الصلاحية");
}
QString pageMenu() {
    return QStringLiteral("الصفحة");
}
QString previewMenuItem() {
    return QStringLiteral("معاينة قبل الطباعة");
}
QString pagePdfMenuItem() {
    return QStringLiteral("حفظ الصفحة كملف PDF");
}
QString previousPageMenuItem() {
    return QStringLiteral("الصفحة السابقة");
}
QString nextPageMenuItem() {
    return QStringLiteral("الصفحة التالية");
}
QString newPageMenuItem() {
    return QStringLiteral("صفحة جديدة");
}
QString addFromDatabaseMenuItem() {
    return QStringLiteral("اضافة دواء من القاعدة");
}
QString addByHandMenuItem() {
    return QStringLiteral("اضافة دواء يدويا");
}
QString editCellMenuItem() {
    return QStringLiteral("تعديل الخانة");
}
QString toolsMenu() {
    return QStringLiteral("أدوات");
}
QString supplierReportTitle() {
    return QStringLiteral("تقرير الموردين");
}
QString pageCsvMenuItem() {
    return QStringLiteral("تصدير الصفحة إلى ملف CSV");
}
QString bookCsvMenuItem() {
    return QStringLiteral("تصدير كل الصفحات إلى ملف CSV");
}
QString updateDrugsMenuItem() {
    return QStringLiteral("تحديث قاعدة الأدوية من ملف CSV");
}
// The page number goes through arg(int) and so appears in ASCII digits.
QString previewTitle(int page) {
    return QStringLiteral("معاينة الصفحة %1").arg(page);
}
QString helpMenu() {
    return QStringLiteral("مساعدة");
}
QString aboutMenuItem() {
    return QStringLiteral("حول البرنامج");
}
QString aboutProgram(const QString& version, const QString& copyright) {
    return QStringLiteral("تقرير الأدوية المرتجعة (ex-report)\n"
                          "دفتر الأدوية منتهية الصلاحية في الصيدلية\n\n"
                          "الإصدار %1\n\u200F\u202A%2\u202C")
        .arg(version, copyright);
}
QString bookFull() {
    return QStringLiteral("ربما امتلا البرنامج بالفواتير");
}
QString pageFull() {
    return QStringLiteral("ربما امتلات الصفحة");
}
// The name stands on its own line without marks. Expiry and quantity each sit in their own
// left-to-right embedding, so 07-2028 keeps the month first. The spacing between the two captions
// lies outside both embeddings.
QString deleteQuestion(const QString& name, const QString& expire, const QString& quantity) {
    return QStringLiteral("حذف هذا الدواء من الصفحة؟\n%1\nالصلاحية: \u202A%2\u202C    الكمية: \u202A%3\u202C")
        .arg(name, expire, quantity);
}
// The rejected text is shown on its own line. The text states that nothing was saved and that only
// Arabic or Latin letters can be stored.
QString unstorableText(const QString& text) {
    return QStringLiteral("لا يمكن حفظ هذا النص في ملف التقرير لأنه يحتوي على حروف غير مدعومة:\n%1\n"
                          "لم يحفظ شيء. اكتب النص بحروف عربية أو لاتينية فقط.")
        .arg(text);
}
QString saveChangesQuestion() {
    return QStringLiteral("حفظ التغييرات في هذه الصفحة؟");
}
QString saveButton() {
    return QStringLiteral("حفظ");
}
QString discardButton() {
    return QStringLiteral("عدم الحفظ");
}
QString cancelButton() {
    return QStringLiteral("إلغاء");
}
// Explains that printing and export work on the page as saved, which is why unsaved changes
// trigger this question first.
QString saveBeforeOutputQuestion() {
    return QStringLiteral("في هذه الصفحة تغييرات لم تحفظ، والطباعة والتصدير يكونان للصفحة كما حفظت.\n"
                          "حفظ التغييرات في هذه الصفحة؟");
}
// The quoted button name repeats the text of saveReportCaption. If that caption changes, this
// message should change with it.
QString addedNotSaved() {
    return QStringLiteral("أضيف الدواء إلى الصفحة المعروضة ولم يحفظ في الملف بعد.\n"
                          "بعد إصلاح السبب اضغط \"حفظ التقرير\" ليحفظ، وإلا ضاع عند ترك الصفحة دون حفظ.");
}
QString promptName() {
    return QStringLiteral("ادخل الاسم");
}
QString promptPrice() {
    return QStringLiteral("ادخل السعر");
}
QString promptExpire() {
    return QStringLiteral("ادخل تاريخ الصلاحية");
}
QString promptQuantity() {
    return QStringLiteral("ادخل الكمية");
}
QString promptCompany() {
    return QStringLiteral("ادخل الشركة");
}
QString nameTooShort() {
    return QStringLiteral("اسم الدواء قصير جدا");
}
// Adjacent string literals join into one at compile time, so each of the five examples sits in its
// own U+202A … U+202C embedding, with the Arabic word for "or" outside between them. The last line
// states months 1..12, years 1990..2040, and two-digit years read as 20xx; any change to the dates
// accepted needs this wording updated to match.
QString badExpire() {
    return QStringLiteral("تاريخ الصلاحية غير صحيح. اكتب الشهر ثم السنة، مثل:\n"
                          "\u202A"
                          "07-2028"
                          "\u202C"
                          "  أو  "
                          "\u202A"
                          "7-2028"
                          "\u202C"
                          "  أو  "
                          "\u202A"
                          "07/2028"
                          "\u202C"
                          "  أو  "
                          "\u202A"
                          "7/28"
                          "\u202C"
                          "  أو  "
                          "\u202A"
                          "07.2028"
                          "\u202C"
                          "\n"
                          "الشهر من 1 إلى 12، والسنة من 1990 إلى 2040 (السنة برقمين تعني 20..).");
}
// The drug name sits between « » and is filled through arg. The three-letter minimum named here
// matches the one cellTextTooShort states.
QString editNameQuestion(const QString& drug) {
    return QStringLiteral(
               "الاسم التجاري للدواء «%1»:\nاكتب الاسم الجديد كما على العلبة، ثلاثة حروف على الأقل")
        .arg(drug);
}
// The example date is embedded left to right so it reads month then year. The drug name fills %1
// inside « ».
QString editExpireQuestion(const QString& drug) {
    return QStringLiteral("تاريخ صلاحية «%1»:\nاكتب الشهر ثم السنة، مثل "
                          "\u202A"
                          "07-2028"
                          "\u202C")
        .arg(drug);
}
// Asks for a whole count of packs above 0. typedNumberZero and typedNumberNegative give the
// matching refusals.
QString editQuantityQuestion(const QString& drug) {
    return QStringLiteral("الكمية المنتهية من «%1»:\nاكتب عدد العلب بالأرقام، عددا أكبر من 0، مثل 3")
        .arg(drug);
}
// States a dot as the decimal mark. typedNumberComma explains why a comma is refused.
QString editPriceQuestion(const QString& drug) {
    return QStringLiteral("سعر «%1»:\nاكتب السعر بالأرقام، والعلامة العشرية نقطة، مثل 12.5").arg(drug);
}
QString editCompanyQuestion(const QString& drug) {
    return QStringLiteral("شركة «%1»:\nاكتب اسم الشركة الجديد، ثلاثة حروف على الأقل").arg(drug);
}
QString priceNoun() {
    return QStringLiteral("السعر");
}
QString quantityNoun() {
    return QStringLiteral("الكمية");
}
QString creditNoun() {
    return QStringLiteral("المبلغ");
}
// Joins two strings with the Arabic word for "or". For example "12.5" and "3" give "12.5 أو 3".
QString eitherNumber(const QString& first, const QString& second) {
    return QStringLiteral("%1 أو %2").arg(first, second);
}
// noun and example fill %1 and %2. priceNoun, quantityNoun and creditNoun return definite nouns
// that read naturally in such a slot.
QString typedNumberEmpty(const QString& noun, const QString& example) {
    return QStringLiteral("لم يكتب شيء: اكتب %1 بالأرقام، مثل %2").arg(noun, example);
}
// The typed text sits in a left-to-right embedding inside « », so "1,250" shows as typed. %2, the
// suggested rewrite, is left without marks.
QString typedNumberComma(const QString& typed, const QString& suggestion) {
    return QStringLiteral(
               "في «\u202A%1\u202C» فاصلة، والفاصلة في العدد قد تكون علامة عشرية وقد تكون فاصلة آلاف.\n"
               "اكتب %2 (العلامة العشرية نقطة، ولا فاصلة بين الآلاف)")
        .arg(typed, suggestion);
}
// The text asks for the value without a sign. noun and example fill %1 and %2, as in
// typedNumberEmpty.
QString typedNumberNegative(const QString& noun, const QString& example) {
    return QStringLiteral("لا يقبل عدد سالب: اكتب %1 عددا أكبر من 0 بلا إشارة، مثل %2").arg(noun, example);
}
// Three placeholders, in order: the typed text (embedded left to right), the noun, and an example.
QString typedNumberNotANumber(const QString& typed, const QString& noun, const QString& example) {
    return QStringLiteral(
               "«\u202A%1\u202C» ليس عددا واحدا: اكتب %2 بالأرقام وحدها، مع نقطة عشرية واحدة إن لزم، "
               "بلا مسافات ولا إشارات ولا حروف، مثل %3")
        .arg(typed, noun, example);
}
// The text names three digits after the point as the limit. Keep it in step with the check that
// rejects more decimals.
QString typedNumberTooManyDecimals(const QString& typed, const QString& noun, const QString& example) {
    return QStringLiteral("في «\u202A%1\u202C» أكثر من ثلاثة أرقام بعد النقطة: اكتب %2 بثلاثة أرقام بعد "
                          "النقطة على الأكثر، مثل %3")
        .arg(typed, noun, example);
}
QString typedNumberZero(const QString& noun, const QString& example) {
    return QStringLiteral("لا يقبل 0: اكتب %1 عددا أكبر من 0، مثل %2").arg(noun, example);
}
// largest is passed as ready text, so its formatting is the caller's. The four values fill %1..%4
// in a single arg call.
QString typedNumberTooLarge(const QString& typed, const QString& noun, const QString& largest,
                            const QString& example) {
    return QStringLiteral("«\u202A%1\u202C» أكبر مما يقبل هنا: اكتب %2 عددا لا يزيد على %3، مثل %4")
        .arg(typed, noun, largest, example);
}
QString searchTitle() {
    return QStringLiteral("ابحث عن الدواء");
}
QString howToSearch() {
    return QStringLiteral("كيف تبحث");
}
QString searchByTradeName() {
    return QStringLiteral("بحث بالاسم التجاري");
}
QString searchByPrice() {
    return QStringLiteral("بحث بالسعر");
}
QString searchByCompany() {
    return QStringLiteral("بحث بالشركة");
}
QString searchByScientificName() {
    return QStringLiteral("بحث بالاسم العلمي");
}
QString quantityCaption() {
    return QStringLiteral("الكمية");
}
QString expireCaption() {
    return QStringLiteral("الصلاحية");
}
QString ok() {
    return QStringLiteral("OK");
}
QString cancel() {
    return QStringLiteral("Cancel");
}
QString priceSearchHint() {
    return QStringLiteral(" try this '61-64'  ");
}
QString noDrugChosen() {
    return QStringLiteral("اختر الدواء أولا: اضغط على اسمه في قائمة النتائج");
}
QString drugWithoutName() {
    return QStringLiteral("هذا السجل في قاعدة الأدوية بلا اسم تجاري، فلا يمكن إضافته إلى التقرير.\n"
                          "اختر دواء له اسم.");
}
QString starSearchTitle() {
    return QStringLiteral("كيف تبحث عن الدواء");
}
QString searchHelpTitle() {
    return QStringLiteral("Help");
}
QString searchHelpTyped() {
    return QStringLiteral("تكتب");
}
QString searchHelpFinds() {
    return QStringLiteral("فتجد");
}
QList<SearchHelpRow> searchHelpRows() {
    return {
        {QStringLiteral("ab"), QStringLiteral("أي اسم فيه ab في أي مكان"),
         QStringLiteral("Abalon, Tabrix, Kabsol")},
        {QStringLiteral("a*vil"), QStringLiteral("حرف a ثم أي حروف ثم vil"),
         QStringLiteral("Ardavil, Amivil 10mg")},
        {QStringLiteral("za*150*tab"), QStringLiteral("za ثم 150 ثم tab"),
         QStringLiteral("Zanoral 150mg 10 fc Tabs")},
        {QStringLiteral("am*#00"), QStringLiteral("am ثم رقم ثم 00"),
         QStringLiteral("Amoxan 500, Ampelo 100")},
        {QStringLiteral("??"), QStringLiteral("كل الأدوية"), QString()},
        {QStringLiteral("[bc]ana"), QStringLiteral("b أو c ثم ana"), QStringLiteral("Banarol, Canafen")},
        {QStringLiteral("[!0-9]mg"), QStringLiteral("mg قبلها حرف ليس رقما"), QStringLiteral("Tabrix 5 mg")},
        {QStringLiteral("61-64"), QStringLiteral("في خانة السعر: كل دواء سعره من 61 إلى 64"), QString()},
    };
}
// Summarises the wildcards *, ?, # and [ ] that searchHelpRows shows by example. The two should be
// kept in step.
QString searchHelpNote() {
    return QStringLiteral("النجمة * تعني أي عدد من الحروف، و ? حرفا واحدا، و # رقما واحدا، "
                          "و [ ] حرفا من الحروف التي بينهما. لا فرق بين الحروف الكبيرة والصغيرة.");
}
QString choosePrinterTitle() {
    return QStringLiteral("اختر الطابعة التي ستستخدمها");
}
QString noPrinterEntry() {
    return QStringLiteral("(No Printer Installed)");
}
QString printerUnusable() {
    return QStringLiteral("لا يمكن استعمال هذه الطابعة");
}
QString noPrinterInstalled() {
    return QStringLiteral("لا توجد طابعة مثبتة");
}
QString printDocumentTitle() {
    return QStringLiteral("تقرير ادوية مرتجعة");
}
QString unprintableExpiries() {
    return QStringLiteral("يجب ان تكون كل تواريخ الصلاحية بالصياغة السليمة مثل 03-2015");
}
// The description from the print path goes on a second line under the fixed heading.
QString printFailure(const QString& description) {
    return QStringLiteral("تعذرت الطباعة:\n%1").arg(description);
}
QString sheetRefused() {
    return QStringLiteral("لم تقبل الطابعة الورقة");
}
QString printLibraryMissing() {
    return QStringLiteral("لم تُحمَّل مكتبة خادم الطباعة (libcups)");
}
QString printServerSilent() {
    return QStringLiteral("رفض خادم الطباعة المهمة دون أن يذكر السبب");
}
QString printerUnavailable() {
    return QStringLiteral("الطابعة غير متاحة");
}
// The printer's reason goes on a new line. The text says the sheet will come out when the printer
// resumes.
QString printerPaused(const QString& reason) {
    return QStringLiteral("الطابعة متوقفة، وستخرج الورقة حين تعود للعمل:\n%1").arg(reason);
}
// The file path and the reason each take their own line under the heading.
QString pdfSaveFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذر حفظ ملف PDF:\n%1\n%2").arg(file, reason);
}
QString sheetCustomer() {
    return QStringLiteral("العميل");
}
QString sheetHeading() {
    return QStringLiteral("تقرير ادوية مرتجعة");
}
QString sheetNameColumn() {
    return QStringLiteral("الصنف");
}
QString sheetExpiryColumn() {
    return QStringLiteral("الصلاحية");
}
QString sheetQuantityColumn() {
    return QStringLiteral("الكمية");
}
QString sheetPriceColumn() {
    return QStringLiteral("السعر");
}
QString sheetCompanyColumn() {
    return QStringLiteral("الشركة");
}
QString sheetTotalCaption() {
    return QStringLiteral("إجمالي قيمة الصفحة");
}
QString sheetCredit(const QString& telephone) {
    return QStringLiteral("Kestor Reports %1").arg(telephone);
}
// Counts the companies through countOfCompanies, so 3 gives "3 شركات" and 1 gives the singular
// phrase with no digit.
QString supplierHeading(qint64 companies) {
    return QStringLiteral("الأدوية المرتجعة في كل صفحات التقرير حسب الشركة: %1")
        .arg(countOfCompanies(companies));
}
QString noCompany() {
    return QStringLiteral("(بدون شركة)");
}
// Four headings: company, item count, quantity and value.
QStringList supplierColumns() {
    return {QStringLiteral("الشركة"), QStringLiteral("عدد الأصناف"), QStringLiteral("الكمية"),
            QStringLiteral("القيمة")};
}
QString supplierOverallCaption() {
    return QStringLiteral("المجموع");
}
// caption fills %1, for example the text of supplierOverallCaption. Only the item count is turned
// into digits here; quantity and value come formatted.
QString supplierOverallLine(const QString& caption, qint64 drugCount, const QString& quantity,
                            const QString& value) {
    return QStringLiteral("%1: عدد الأصناف %2، الكمية %3، القيمة %4")
        .arg(caption, QString::number(drugCount), quantity, value);
}
QString saveAsCsvButton() {
    return QStringLiteral("حفظ كملف CSV...");
}
QString saveAsPdfButton() {
    return QStringLiteral("حفظ كملف PDF...");
}
QString closeButton() {
    return QStringLiteral("إغلاق");
}
QString savedIn(const QString& file) {
    return QStringLiteral("تم الحفظ في: %1").arg(file);
}
QString supplierCsvTitle() {
    return QStringLiteral("حفظ تقرير الموردين كملف CSV");
}
QString supplierPdfTitle() {
    return QStringLiteral("حفظ تقرير الموردين كملف PDF");
}
// The date is embedded left to right so its digits and separators keep their written order inside
// the Arabic line.
QString supplierPdfDate(const QString& date) {
    return QStringLiteral("التاريخ: \u202A%1\u202C").arg(date);
}
// Both numbers become digits with QString::number before a single two-argument arg. Sheet 2 of 5
// gives "صفحة 2 من 5".
QString supplierPdfPageLine(int sheet, int sheets) {
    return QStringLiteral("صفحة %1 من %2").arg(QString::number(sheet), QString::number(sheets));
}
QString csvFileFilter() {
    return QStringLiteral("CSV (*.csv)");
}
QString pdfFileFilter() {
    return QStringLiteral("PDF (*.pdf)");
}
QString pageCsvTitle() {
    return QStringLiteral("تصدير الصفحة");
}
QString bookCsvTitle() {
    return QStringLiteral("تصدير كل الصفحات");
}
// Nine headings, from page and line through the pharmacy.
QStringList bookCsvColumns() {
    return {QStringLiteral("الصفحة"),   QStringLiteral("السطر"),  QStringLiteral("الاسم"),
            QStringLiteral("الصلاحية"), QStringLiteral("الكمية"), QStringLiteral("السعر"),
            QStringLiteral("القيمة"),   QStringLiteral("الشركة"), QStringLiteral("الصيدلية")};
}
QString newDrugListTitle() {
    return QStringLiteral("قائمة الأدوية الجديدة");
}
QString readingDrugList() {
    return QStringLiteral("جار قراءة قائمة الأدوية وفحصها...");
}
// %1 is the list's drug count via countOfDrugs, %2 a current-database sentence, %3 the form
// description. currentDrugs and noCurrentDrugs both begin with the Arabic "and", so they carry on
// after the comma before %2.
QString drugUpdateQuestion(qint64 listDrugs, const QString& current, const QString& form) {
    return QStringLiteral("قائمة الأدوية الجديدة فيها %1، %2\n"
                          "قرئت القائمة هكذا: %3\n"
                          "التحديث يضع أدوية القائمة مكان كل أدوية القاعدة الحالية، "
                          "وتحفظ القاعدة الحالية نسخة احتياطية في المجلد Files/DBI.\n"
                          "هل تريد تحديث قاعدة الأدوية؟")
        .arg(countOfDrugs(listDrugs), current, form);
}
// A non-empty warning gets a newline added so it stands on its own line before the closing
// question. An empty warning fills %3 with nothing, so the question follows the backup sentence
// directly.
QString drugUpdateAsk(const QString& counts, const QString& form, const QString& warning) {
    return QStringLiteral("%1\n"
                          "قرئت القائمة هكذا: %2\n"
                          "التحديث يضع أدوية القائمة مكان كل أدوية القاعدة الحالية، "
                          "وتحفظ القاعدة الحالية نسخة احتياطية في المجلد Files/DBI.\n"
                          "%3"
                          "هل تريد تحديث قاعدة الأدوية؟")
        .arg(counts, form, warning.isEmpty() ? QString() : warning + u'\n');
}
// Both counts go through countOfDrugs, so 1200 now and 1350 after read "1200 دواء" and "1350
// دواء".
QString drugsBeforeUpdate(qint64 now, qint64 after) {
    return QStringLiteral("في قاعدة الأدوية الآن %1، وبعد التحديث يكون فيها %2.")
        .arg(countOfDrugs(now), countOfDrugs(after));
}
// Used in place of drugsBeforeUpdate's "now" part when there is no database. Only the count after
// the update is spelled.
QString noDrugsBeforeUpdate(qint64 after) {
    return QStringLiteral("لا توجد قاعدة أدوية الآن، وبعد التحديث يكون فيها %1.").arg(countOfDrugs(after));
}
// The text gives the shrink threshold as less than half of the current drugs. Keep it in step with
// whatever check calls for this warning.
QString drugUpdateShrinks(qint64 lost) {
    return QStringLiteral("انتبه: في القائمة الجديدة أقل من نصف أدوية القاعدة الحالية، فيذهب بالتحديث %1. "
                          "تأكد أنها القائمة الكاملة.")
        .arg(countOfDrugs(lost));
}
// The encoding slot takes a name such as utf8Name or windows1256Name returns. The separator slot
// takes a name such as commaName, semicolonName or tabName returns.
QString drugListForm(const QString& encoding, const QString& separator) {
    return QStringLiteral("الترميز: %1، الفاصل: %2").arg(encoding, separator);
}
QString utf8Name() {
    return QStringLiteral("UTF-8");
}
QString utf16LEName() {
    return QStringLiteral("UTF-16 LE");
}
QString utf16BEName() {
    return QStringLiteral("UTF-16 BE");
}
QString windows1256Name() {
    return QStringLiteral("Windows-1256");
}
QString commaName() {
    return QStringLiteral("فاصلة");
}
QString semicolonName() {
    return QStringLiteral("فاصلة منقوطة");
}
QString tabName() {
    return QStringLiteral("جدولة (Tab)");
}
// Starts with the Arabic "and" so it continues the first sentence of drugUpdateQuestion.
QString currentDrugs(qint64 drugs) {
    return QStringLiteral("وقاعدة الأدوية الحالية فيها %1.").arg(countOfDrugs(drugs));
}
QString noCurrentDrugs() {
    return QStringLiteral("ولا توجد قاعدة أدوية حالية.");
}
QString drugUpdateDone(qint64 drugs) {
    return QStringLiteral("تم تحديث قاعدة الأدوية: %1").arg(countOfDrugs(drugs));
}
// The list path takes a line of its own. The heading ends with a newline, so whatever is appended
// starts on a fresh line.
QString drugListFaultsHeading(const QString& list) {
    return QStringLiteral("لم يتم تحديث قاعدة الأدوية: في قائمة الأدوية\n%1\nأخطاء في الأسطر التالية:\n")
        .arg(list);
}
// Every form starts with the Arabic "and" and ends with a newline. 1 and 2 show no digit, 4 gives
// "و4 أخطاء أخرى.\n", and 15 gives the many form.
QString drugListMoreFaults(qint64 faults) {
    return counted(faults, {QStringLiteral("وخطأ واحد آخر.\n"), QStringLiteral("وخطآن آخران.\n"),
                            QStringLiteral("و%1 أخطاء أخرى.\n"), QStringLiteral("و%1 خطأ آخر.\n"),
                            QStringLiteral("و%1 خطأ آخر.\n")});
}
QString drugListFaultsAdvice() {
    return QStringLiteral("أصلح هذه الأسطر ثم أعد المحاولة. قاعدة الأدوية الحالية لم تتغير.");
}
QString drugListWithoutDrugs(const QString& list) {
    return QStringLiteral("لم يتم تحديث قاعدة الأدوية: قائمة الأدوية\n%1\nلا تحوي أي "
                          "دواء. قاعدة الأدوية الحالية لم تتغير.")
        .arg(list);
}
QString drugListLine(qint64 line, const QString& fault) {
    return QStringLiteral("السطر %1: %2").arg(QString::number(line), fault);
}
// The limit is given in kilobytes, as a whole number.
QString drugListLineTooLong(int longestKilobytes) {
    return QStringLiteral("السطر أطول من %1 كيلوبايت: ليس سطرا من قائمة أدوية")
        .arg(QString::number(longestKilobytes));
}
QString quoteInPlainField() {
    return QStringLiteral("علامة تنصيص (\") داخل حقل غير محاط بعلامتي تنصيص");
}
QString quoteOpenAtEnd() {
    return QStringLiteral("علامة تنصيص (\") فتحت ولم تغلق حتى آخر الملف");
}
// Like drugListLineTooLong, the quote limit is given in whole kilobytes.
QString quoteOpenTooLong(int longestKilobytes) {
    return QStringLiteral("علامة تنصيص (\") فتحت ولم تغلق خلال %1 كيلوبايت")
        .arg(QString::number(longestKilobytes));
}
QString textAfterClosingQuote() {
    return QStringLiteral("نص بعد علامة التنصيص التي تغلق الحقل");
}
// The file size limit is given in whole megabytes.
QString drugListTooLarge(int largestMegabytes) {
    return QStringLiteral("الملف أكبر من أن يكون قائمة أدوية (الحد %1 ميغابايت)")
        .arg(QString::number(largestMegabytes));
}
// The text names newline and tab as examples of the control characters found.
QString controlCharInColumn(const QString& column) {
    return QStringLiteral("النص في العمود %1 فيه حرف تحكم (سطر جديد أو جدولة أو غيرهما)").arg(column);
}
// The code point is written as uppercase hex padded to four digits. For example é (0xE9) gives
// "E9", then "00E9", shown as U+00E9. A QChar is one UTF-16 unit, so the padding never has more
// than four digits to hold.
QString charNotInCodePage(const QString& column, QChar character) {
    return QStringLiteral("النص في العمود %1 فيه الحرف \"%2\" (U+%3) الذي لا يحمله ترميز Windows-1256")
        .arg(column, QString(character),
             QString::number(character.unicode(), 16).toUpper().rightJustified(4, u'0'));
}
// Both numbers go through countOfCharacters. A limit of 40 and a text of 57 give "40 حرفا" and "57
// حرفا".
QString textTooLongInColumn(const QString& column, qint64 longest, qint64 length) {
    return QStringLiteral("النص في العمود %1 أطول من %2 (%3)")
        .arg(column, countOfCharacters(longest), countOfCharacters(length));
}
// The header count is spelled with countOfColumns; the known count is bare digits. 9 and 7 give "9
// أعمدة" and "7".
QString tooManyHeaderColumns(qint64 headerColumns, qint64 knownColumns) {
    return QStringLiteral("سطر العناوين فيه %1، وأعمدة قائمة الأدوية %2 فقط")
        .arg(countOfColumns(headerColumns), QString::number(knownColumns));
}
// known is a ready list of names, so its separators are the caller's.
QString unknownColumn(const QString& column, const QString& known) {
    return QStringLiteral("عمود غير معروف في سطر العناوين: %1. الأعمدة المعروفة: %2").arg(column, known);
}
QString repeatedColumn(const QString& column) {
    return QStringLiteral("العمود %1 مكرر في سطر العناوين").arg(column);
}
QString missingColumn(const QString& column) {
    return QStringLiteral("سطر العناوين ينقصه العمود %1").arg(column);
}
// most goes through countOfDrugs. The text adds that the line shown holds the first drug over the
// limit.
QString tooManyDrugs(qint64 most) {
    return QStringLiteral("القائمة فيها أكثر من %1، وهذا أول دواء زائد").arg(countOfDrugs(most));
}
// Both counts are bare digits, the line's count first and the header's second.
QString wrongColumnCount(qint64 lineColumns, qint64 headerColumns) {
    return QStringLiteral("عدد الأعمدة %1 والمطلوب %2 كما في سطر العناوين")
        .arg(QString::number(lineColumns), QString::number(headerColumns));
}
QString textNotInEncoding(const QString& column, const QString& encoding) {
    return QStringLiteral("العمود %1 ليس نصا صحيحا بترميز %2").arg(column, encoding);
}
QString priceNotNumber(const QString& price) {
    return QStringLiteral("السعر %1 ليس رقما (مثال صحيح: 12.5)").arg(price);
}
QString tradeNameEmpty(const QString& column) {
    return QStringLiteral("الاسم التجاري (العمود %1) فارغ، وهو مطلوب لكل دواء").arg(column);
}
QString drugListWithoutHeader() {
    return QStringLiteral("الملف فارغ: لا سطر عناوين فيه");
}
QString drugListMissing() {
    return QStringLiteral("الملف غير موجود");
}
// ofTwoDrugs picks the variant with the note that the code was written for more than one drug. The
// code sits in a left-to-right embedding after the line number.
QString skippedPackCode(qint64 line, const QString& code, bool ofTwoDrugs) {
    return (ofTwoDrugs ? QStringLiteral("السطر %1: \u202A%2\u202C (مكتوب لأكثر من دواء)")
                       : QStringLiteral("السطر %1: \u202A%2\u202C"))
        .arg(QString::number(line), code);
}
// countOfPackCodes is defined further down in this file. The call compiles through its declaration
// in texts.h.
QString moreSkippedPackCodes(qint64 count) {
    return QStringLiteral("و%1 غيره").arg(countOfPackCodes(count));
}
// The text names 8, 12, 13 or 14 digits ending in a check digit, with codes separated by a
// vertical bar embedded left to right. It should match the check that skips codes.
QString packCodesSkipped(qint64 count, const QString& codes) {
    return QStringLiteral("لم يحفظ في فهرس العبوات %1 من عمود الباركود: ليس رقم عبوة صحيحا (8 أو 12 أو 13 "
                          "أو 14 رقما آخرها رقم التحقق، والرموز يفصل بينها \u202A|\u202C) أو مكتوب لأكثر "
                          "من دواء:\n%2")
        .arg(countOfPackCodes(count), codes);
}
QString packCodesKept(qint64 count) {
    return QStringLiteral("حفظ في فهرس العبوات %1، فتضاف عبواتها بالمسح دون بحث.")
        .arg(countOfPackCodes(count));
}
QString packCodesNotKept(const QString& error) {
    return QStringLiteral("لم تحفظ رموز العبوات من القائمة، فتطلب العبوة البحث عند مسحها أول مرة:\n%1")
        .arg(error);
}
// The two form is the dual construct "رمزا عبوة" rather than the count with a plural.
QString countOfPackCodes(qint64 count) {
    return counted(count, {QStringLiteral("رمز عبوة واحد"), QStringLiteral("رمزا عبوة"),
                           QStringLiteral("%1 رموز عبوات"), QStringLiteral("%1 رمز عبوة"),
                           QStringLiteral("%1 رمز عبوة")});
}
// The command lines stay in Latin, and each description is indented under its command. The final
// newline ends the text.
QString dataToolUsage() {
    return QStringLiteral(
        "الاستعمال:\n"
        "  ex-datatool build <drugs.csv> <DEB.Dll> [--packs <packs.db>]\n"
        "      يبني قاعدة الأدوية من قائمة CSV، ومع --packs يحفظ رموز عبواتها في فهرس العبوات\n"
        "  ex-datatool dump <DEB.Dll> <drugs.csv>      يكتب قاعدة الأدوية قائمة CSV\n"
        "  ex-datatool layout <drugs.csv> <Files>      ينشئ ما ينقص من ملفات المجلد Files\n");
}
QString dataToolNoPackCatalogue() {
    return QStringLiteral("هذه النسخة من الأداة بنيت دون SQLite، فلا تكتب فهرس العبوات (--packs).");
}
// Each form opens with an ellipsis and the Arabic "and". 3 gives the few form and 20 the many
// form.
QString dataToolMoreFaults(qint64 faults) {
    return counted(faults, {QStringLiteral("... وخطأ واحد آخر لم يكتب هنا."),
                            QStringLiteral("... وخطآن آخران لم يكتبا هنا."),
                            QStringLiteral("... و%1 أخطاء أخرى لم تكتب هنا."),
                            QStringLiteral("... و%1 خطأ آخر لم يكتب هنا."),
                            QStringLiteral("... و%1 خطأ آخر لم يكتب هنا.")});
}
// The fault count is spelled through countOfFaults. The text states that no file was written.
QString dataToolFaults(qint64 faults) {
    return QStringLiteral("في القائمة %1: لم يكتب أي ملف.").arg(countOfFaults(faults));
}
QString folderInTheWay() {
    return QStringLiteral("يوجد مجلد بهذا الاسم مكان الملف");
}
QString notRegularFile() {
    return QStringLiteral("ليس ملفا عاديا (جهاز أو أنبوب أو ما شابه في مكان الملف)");
}
QString fileOrFolderMissing() {
    return QStringLiteral("الملف أو مجلده غير موجود");
}
QString noFileAccess() {
    return QStringLiteral("لا توجد صلاحية للوصول إلى الملف أو إلى مجلده");
}
QString diskFull() {
    return QStringLiteral("لا يوجد مكان كاف على القرص");
}
QString diskReadOnly() {
    return QStringLiteral("القرص للقراءة فقط");
}
QString linkInTheWay() {
    return QStringLiteral("في مكان الملف وصلة رمزية، والبرنامج لا يكتب هذا الملف من خلال وصلة");
}
QString folderIsLink() {
    return QStringLiteral("المجلد نفسه وصلة رمزية، والبرنامج لا يكتب فيه من خلال وصلة");
}
QString fileHasOtherNames() {
    return QStringLiteral("للملف أسماء أخرى (وصلة صلبة)، والكتابة فيه تغيّرها كلها");
}
QString programOwnFile() {
    return QStringLiteral("هذا من ملفات البرنامج نفسه، ولا يحفظ التصدير فوقه");
}
QString insideProgramFolder() {
    return QStringLiteral("المجلد هو مجلد ملفات البرنامج أو مجلد داخله، ولا يحفظ التصدير فيه");
}
// Both sizes are whole bytes in plain digits. 2000000 and 1048576 appear exactly so.
QString fileTooLong(qint64 size, qint64 largest) {
    return QStringLiteral("الملف أطول مما يكون عليه ملف من هذا النوع (%1 بايت، والحد %2 بايت)")
        .arg(QString::number(size), QString::number(largest));
}
QString folderNotMade() {
    return QStringLiteral("تعذر إنشاء المجلد");
}
QString reportTailUnreadable(const QString& reason) {
    return QStringLiteral("تعذرت قراءة ما بعد الصفحة الأخيرة من الملف: %1").arg(reason);
}
// The file path and reason each take their own line.
QString readFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذرت قراءة الملف:\n%1\n%2").arg(file, reason);
}
// After path and reason, the text states that what was saved before is unchanged and that the
// edits are still in the program.
QString writeFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذر حفظ الملف:\n%1\n%2\nلم يتغير ما حفظ من قبل، وما زالت التعديلات في البرنامج. "
                          "أفرغ مكانا على القرص أو أصلح الصلاحيات ثم احفظ مرة أخرى.")
        .arg(file, reason);
}
// Says no backup exists yet for today and that the next save will try again.
QString backupFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذر عمل النسخة الاحتياطية اليومية لملف التقرير:\n%1\n%2\n"
                          "لا توجد نسخة احتياطية لهذا اليوم بعد، وسيحاول البرنامج مرة "
                          "أخرى عند الحفظ التالي.")
        .arg(file, reason);
}
// copies arrives as ready text, and the caller decides how the list is laid out.
QString oldBackupsKept(const QString& copies) {
    return QStringLiteral("تمت النسخة الاحتياطية اليومية، لكن تعذر حذف نسخ قديمة:\n%1").arg(copies);
}
QString backupFolderIsLink() {
    return QStringLiteral("مجلد النسخ الاحتياطية وصلة رمزية إلى مكان آخر، والبرنامج لا "
                          "يكتب النسخ إلا في المجلد نفسه");
}
QString fileInPlaceOfBackupFolder() {
    return QStringLiteral("يوجد ملف بهذا الاسم مكان مجلد النسخ الاحتياطية");
}
QString oddThingInPlaceOfBackup() {
    return QStringLiteral("في مكان نسخة اليوم شيء غير ملف عادي (وصلة أو مجلد أو غير "
                          "ذلك)، فتركه البرنامج كما هو");
}
QString backupFolderNotMade() {
    return QStringLiteral("تعذر إنشاء مجلد النسخ الاحتياطية");
}
QString noRoomForBackup() {
    return QStringLiteral("لا يتسع القرص للنسخة الاحتياطية ولحفظ الصفحة معا، فقدم "
                          "البرنامج الحفظ. أفرغ مكانا على القرص");
}
// Trimming drops trailing newlines from why, so exactly one blank line separates it from question.
// "Too short\n" and "Enter name" give "Too short\n\nEnter name".
QString answerRefused(const QString& why, const QString& question) {
    return why.trimmed() + QStringLiteral("\n\n") + question;
}
QString unstorableAnswer() {
    return QStringLiteral("في النص حروف لا يحفظها ملف التقرير. اكتبه بحروف عربية أو لاتينية فقط.");
}
QString cellTextTooShort() {
    return QStringLiteral("النص قصير جدا: اكتب ثلاثة حروف على الأقل، مثل الاسم كاملا كما على العلبة");
}
QStringList searchResultColumns() {
    return {QStringLiteral("الاسم التجاري"), QStringLiteral("السعر"), QStringLiteral("الشركة")};
}
QString addAndNext() {
    return QStringLiteral("إضافة ثم الدواء التالي");
}
// The print server's own words sit in a left-to-right embedding inside the parentheses.
QString printServerRefused(const QString& serverWords) {
    return QStringLiteral("رفض خادم الطباعة طباعة الورقة (\u202A%1\u202C)").arg(serverWords);
}
// Maps the GS1 application identifiers 01, 17, 10, 21, 11 and 15 to product number, expiry, batch,
// serial, production date and best-before. Any other code gets the generic word for field. The
// result shows the code after the name, embedded left to right: "17" gives "تاريخ الانتهاء (17)".
// packCodeFieldCut, packCodeImpossibleDate, packCodeFieldTooLong and packCodeRunOn use it.
QString packCodeFieldName(const QString& ai) {
    const QString name = ai == u"01"   ? QStringLiteral("رقم المنتج")
                         : ai == u"17" ? QStringLiteral("تاريخ الانتهاء")
                         : ai == u"10" ? QStringLiteral("رقم التشغيلة")
                         : ai == u"21" ? QStringLiteral("الرقم التسلسلي")
                         : ai == u"11" ? QStringLiteral("تاريخ الإنتاج")
                         : ai == u"15" ? QStringLiteral("تاريخ أفضل استعمال")
                                       : QStringLiteral("الحقل");
    return QStringLiteral("%1 (\u202A%2\u202C)").arg(name, ai);
}
// Appended to five scan messages. Each ends its own text with a space, a joining word or a joining
// letter before this advice. GS, Ctrl+] and ~ are embedded left to right.
QString scannerSeparatorAdvice() {
    return QStringLiteral("اضبط الماسح على إرسال فاصل المجموعات (\u202AGS\u202C) بين الحقول، وهو "
                          "\u202ACtrl+]\u202C في أكثر الماسحات، أو على حرف بديل له تختاره في البرنامج "
                          "(مثل \u202A~\u202C). انظر دليل الماسح.");
}
QString spaceCharacterName() {
    return QStringLiteral("مسافة");
}
QString packCodeEmpty() {
    return QStringLiteral("لم يصل من الماسح رمز. امسح العبوة مرة أخرى.");
}
// The limit is spelled through countOfCharacters. The text suggests that two scans may have run
// together.
QString packCodeTooLong(int longest) {
    return QStringLiteral("ما وصل من الماسح أطول من رمز أي عبوة (أكثر من %1). ربما اجتمع "
                          "مسحان معا: امسح العبوة مرة أخرى.")
        .arg(countOfCharacters(longest));
}
// arg fills only the first literal, before the +, so the advice text is not scanned for
// placeholders. The period and space end the sentence before the advice.
QString packCodeControlCharacter(const QString& shown) {
    return QStringLiteral("في الرمز الممسوح حرف تحكم (\u202A%1\u202C) لا يكون في رمز عبوة. ").arg(shown) +
           scannerSeparatorAdvice();
}
// Explains that the scanner types like a keyboard, so an Arabic layout yields Arabic letters. It
// names Alt+Shift to switch.
QString packCodeArabicLetters() {
    return QStringLiteral("وصلت من الماسح حروف عربية: لغة لوحة المفاتيح عربية والماسح يكتب كأنه "
                          "لوحة مفاتيح. بدل اللغة إلى الإنجليزية (\u202AAlt+Shift\u202C) ثم امسح "
                          "العبوة مرة أخرى.");
}
QString packCodeNotGs1() {
    return QStringLiteral("هذا الرمز ليس رمز عبوة دواء (\u202AGS1\u202C أو \u202AEAN\u202C). "
                          "امسح رمز المصفوفة المربع أو الخطوط على العبوة.");
}
// arg applies to the first literal only. That literal ends with the Arabic "otherwise" and a
// space, so the appended advice completes the sentence.
QString packCodeBadCharacter(const QString& shown) {
    return QStringLiteral("في الرمز الممسوح حرف (\u202A%1\u202C) لا يكون في رموز العبوات. إن كان "
                          "الماسح يرسله بدل فاصل المجموعات فاختره بديلا للفاصل في البرنامج؛ وإلا ")
               .arg(shown) +
           scannerSeparatorAdvice();
}
QString packCodeNoGtin() {
    return QStringLiteral("لا يحمل الرمز رقم المنتج (\u202AGTIN\u202C): ربما مسحت رمزا آخر على "
                          "العبوة. امسح رمز المصفوفة الذي بجانب تاريخ الانتهاء.");
}
// The digits read go into a left-to-right embedding. The text offers adding the drug from the
// database instead.
QString packCodeGtinCheckDigit(const QString& digits) {
    return QStringLiteral("رقم المنتج \u202A%1\u202C غير صحيح (رقم التحقق في آخره لا يوافقه): ربما "
                          "أخطأ الماسح في القراءة. امسح العبوة مرة أخرى، أو أضف الدواء من قاعدة "
                          "الأدوية.")
        .arg(digits);
}
// The field is named through packCodeFieldName, so "10" reads as the batch name followed by (10).
QString packCodeFieldCut(const QString& ai) {
    return QStringLiteral("الحقل %1 في الرمز ناقص أو فيه غير الأرقام: ربما قرأ الماسح جزءا من "
                          "الرمز. امسح العبوة مرة أخرى.")
        .arg(packCodeFieldName(ai));
}
// The two-argument arg fills by number, not by position: ai names the field in %1 and digits fill
// %2, which appears first in the text.
QString packCodeImpossibleDate(const QString& ai, const QString& digits) {
    return QStringLiteral("التاريخ \u202A%2\u202C في الحقل %1 غير ممكن (سنة ثم شهر ثم يوم). "
                          "انظر التاريخ المطبوع على العبوة وأضف الدواء من قاعدة الأدوية.")
        .arg(packCodeFieldName(ai), digits);
}
// %1 is the field name from packCodeFieldName and %2 the limit from countOfCharacters. The advice
// follows.
QString packCodeFieldTooLong(const QString& ai, int longest) {
    return QStringLiteral("الحقل %1 أطول من %2: يبدو أن الماسح لا يرسل فاصل المجموعات بين "
                          "الحقول. ")
               .arg(packCodeFieldName(ai), countOfCharacters(longest)) +
           scannerSeparatorAdvice();
}
// The text says that without a separator it cannot tell where the field ends.
QString packCodeRunOn(const QString& ai) {
    return QStringLiteral("لم يصل فاصل بين الحقول، فلا يعرف أين ينتهي الحقل %1 وأين يبدأ ما "
                          "بعده. ")
               .arg(packCodeFieldName(ai)) +
           scannerSeparatorAdvice();
}
// The literal ends in the letter ف, which joins the first word of the appended advice.
QString packCodeUnreadable() {
    return QStringLiteral("تعذرت قراءة الرمز: ليس فيه رقم حقل حيث يجب أن يكون. امسح العبوة مرة "
                          "أخرى؛ وإن تكرر ذلك ف") +
           scannerSeparatorAdvice();
}
QString scanExpirePrompt(const QString& drug) {
    // Each line begins in Arabic, so that each reads right to left.
    return QStringLiteral("العبوة: %1\nرمز العبوة بلا تاريخ صلاحية. ادخل تاريخ الصلاحية (الشهر-السنة):")
        .arg(drug);
}
QString scanQuantityPrompt(const QString& drug, const QString& expire) {
    // The month reads first, as the book writes it.
    return QStringLiteral("العبوة: %1\nصلاحيتها \u202A%2\u202C\nادخل الكمية (Enter لعبوة واحدة):")
        .arg(drug, expire);
}
// The second line starts with the phrase commandRecordFault removes, so command-line output keeps
// only the path and reason.
QString packCatalogueCannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("تعذر فتح فهرس العبوات \"%1\": %2\n"
                          "الدفتر يعمل كما هو، لكن العبوة الممسوحة لا تعرف حتى يحل ذلك؛ "
                          "أضف الدواء من قاعدة الأدوية.")
        .arg(path, reason);
}
// The backup name pattern spells year, month and day as Arabic words. The second line, with this
// hint, starts with the phrase commandRecordFault drops.
QString packCatalogueDamaged(const QString& path) {
    return QStringLiteral("فهرس العبوات \"%1\" تالف أو ليس من ملفات البرنامج، فلم يفتح ولم يغير.\n"
                          "الدفتر يعمل كما هو. يمكن استرجاع نسخة يومية من الفهرس من المجلد Files/Backup "
                          "(packs-السنة-الشهر-اليوم.db).")
        .arg(path);
}
QString packCatalogueNewer(const QString& path) {
    return QStringLiteral("فهرس العبوات \"%1\" كتبته نسخة أحدث من البرنامج، فلم يفتح ولم يغير.\n"
                          "الدفتر يعمل كما هو؛ أضف الدواء من قاعدة الأدوية.")
        .arg(path);
}
// This one has no "book keeps working" line, so commandRecordFault leaves it whole.
QString packCatalogueWriteFailed(const QString& path, const QString& reason) {
    return QStringLiteral("لم يحفظ التغيير في فهرس العبوات \"%1\": %2\nبقي الفهرس كما كان قبله.")
        .arg(path, reason);
}
QString packCatalogueReadFailed(const QString& path, const QString& reason) {
    return QStringLiteral("تعذرت قراءة فهرس العبوات \"%1\": %2\n"
                          "الدفتر يعمل كما هو، لكن العبوة الممسوحة لا تعرف حتى يحل ذلك؛ أضف الدواء من قاعدة "
                          "الأدوية.")
        .arg(path, reason);
}
// Same shape as packCatalogueCannotOpen, for the batch and serial file.
QString packMarksCannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral(
               "تعذر فتح ملف التشغيلات والأرقام التسلسلية \"%1\": %2\n"
               "الدفتر يعمل كما هو، لكن تشغيلة العبوة الممسوحة ورقمها التسلسلي لا يحفظان حتى يحل ذلك.")
        .arg(path, reason);
}
// The backup hint names the packmarks file pattern and sits on the line commandRecordFault
// removes.
QString packMarksDamaged(const QString& path) {
    return QStringLiteral(
               "ملف التشغيلات والأرقام التسلسلية \"%1\" تالف أو ليس من ملفات البرنامج، فلم يفتح ولم "
               "يغير.\nالدفتر يعمل كما هو. يمكن استرجاع نسخة يومية منه من المجلد Files/Backup "
               "(packmarks-السنة-الشهر-اليوم.db).")
        .arg(path);
}
QString packMarksNewer(const QString& path) {
    return QStringLiteral("ملف التشغيلات والأرقام التسلسلية \"%1\" كتبته نسخة أحدث من البرنامج، فلم يفتح ولم "
                          "يغير.\nالدفتر يعمل كما هو.")
        .arg(path);
}
QString packMarksWriteFailed(const QString& path, const QString& reason) {
    return QStringLiteral("لم يحفظ التغيير في ملف التشغيلات والأرقام التسلسلية \"%1\": %2\nبقي الملف كما كان "
                          "قبله.")
        .arg(path, reason);
}
QString packMarksReadFailed(const QString& path, const QString& reason) {
    return QStringLiteral("تعذرت قراءة ملف التشغيلات والأرقام التسلسلية \"%1\": %2\n"
                          "الدفتر يعمل كما هو، لكن لا تظهر تشغيلات العبوات الممسوحة ولا يتحقق من أرقامها "
                          "التسلسلية حتى يحل ذلك.")
        .arg(path, reason);
}
// Names backup and sync programs as examples of what may hold the file. The text states that the
// file is intact.
QString packMarksInUse(const QString& path) {
    return QStringLiteral("ملف التشغيلات والأرقام التسلسلية \"%1\" يستعمله برنامج آخر الآن (برنامج نسخ "
                          "احتياطي أو مزامنة)، فلم يفتح.\n"
                          "الملف سليم ولم يتغير: أغلق ذلك البرنامج أو انتظر قليلًا ثم حاول مرة أخرى.")
        .arg(path);
}
// serial, row, page and drug fill %1..%4 in one pass. Serial, row and page sit in left-to-right
// isolates so digits and any Latin in the serial keep their order.
QString serialScannedAgainQuestion(int page, int row, const QString& drug, const QString& serial) {
    // Each line begins in Arabic, so that each reads right to left.
    return QStringLiteral("هذه العبوة مسحت من قبل: رقمها التسلسلي \u2066%1\u2069 محفوظ للسطر \u2066%2\u2069 "
                          "من الصفحة \u2066%3\u2069:\n%4\nهل تريد إضافة العبوة نفسها مرة أخرى؟")
        .arg(serial, QString::number(row), QString::number(page), drug);
}
// The GTIN is embedded left to right; the drug name is plain.
QString forgetPackQuestion(const QString& gtin, const QString& drug) {
    return QStringLiteral("ينسى البرنامج أن العبوة \u202A%1\u202C هي الدواء %2، فيطلب مسحها القادم البحث "
                          "عنه. هل تريد ذلك؟")
        .arg(gtin, drug);
}
QString separatorSubstituteMenuItem() {
    return QStringLiteral("بديل فاصل الماسح...");
}
// Names ~ and ^ as examples, embedded left to right. It says an empty entry means the scanner
// sends GS itself.
QString separatorSubstitutePrompt() {
    return QStringLiteral("الحرف الذي يرسله الماسح بدل الفاصل GS بين حقول الباركود (مثل \u202A~\u202C "
                          "أو \u202A^\u202C)، كما ضبط في دليل الماسح.\n"
                          "اتركه فارغًا إذا كان الماسح يرسل الفاصل نفسه.");
}
// The refusal states the rule: no digit, letter, hyphen or space. Keep it in step with the check
// that rejects the character.
QString separatorSubstituteRefused(const QString& typed) {
    return QStringLiteral("الحرف \u202A%1\u202C لا يصلح بديلًا للفاصل: قد يكون جزءًا من الباركود نفسه. "
                          "اختر رمزًا لا يكون رقمًا ولا حرفًا ولا \u202A-\u202C ولا مسافة.")
        .arg(typed);
}
// Says the new substitute works for this run only and the earlier one returns on the next start.
QString separatorSubstituteNotKept(const QString& settingsFile) {
    return QStringLiteral("يعمل المسح بالبديل الجديد الآن، لكن تعذر حفظه في ملف الإعدادات \"%1\"، "
                          "فيعود البديل السابق في التشغيل القادم.")
        .arg(settingsFile);
}
QString forgetPackButton() {
    return QStringLiteral("نسيان العبوة");
}
QString packCatalogueInUse(const QString& path) {
    return QStringLiteral("فهرس العبوات \"%1\" يستعمله برنامج آخر الآن (برنامج نسخ احتياطي أو مزامنة، أو "
                          "برنامج فتح الفهرس)، فلم يفتح.\n"
                          "الفهرس سليم ولم يتغير: أغلق ذلك البرنامج أو انتظر قليلًا ثم حاول مرة أخرى؛ "
                          "إلى ذلك الحين أضف الدواء من قاعدة الأدوية.")
        .arg(path);
}
QString supplierSheetNoCompany() {
    return QStringLiteral("بدون شركة");
}
QString supplierSheetPharmacyLabel() {
    return QStringLiteral("الصيدلية");
}
QString supplierSheetDateLabel() {
    return QStringLiteral("التاريخ");
}
// Nine headings: serial number, item, batch, expiry, quantity, price, value, page and line.
QStringList supplierSheetColumns() {
    return {QStringLiteral("م"),        QStringLiteral("الصنف"),  QStringLiteral("التشغيلة"),
            QStringLiteral("الصلاحية"), QStringLiteral("الكمية"), QStringLiteral("السعر"),
            QStringLiteral("القيمة"),   QStringLiteral("الصفحة"), QStringLiteral("السطر")};
}
QString supplierSheetItemCount() {
    return QStringLiteral("عدد الأصناف");
}
QString supplierSheetTotalQuantity() {
    return QStringLiteral("إجمالي الكمية");
}
QString supplierSheetTotalValue() {
    return QStringLiteral("إجمالي القيمة");
}
// Returns the words and numbers as four separate items rather than one sentence. Sheet 1 of 3
// gives {"صفحة", "1", "من", "3"}.
QStringList supplierSheetPageOf(int sheet, int sheets) {
    return {QStringLiteral("صفحة"), QString::number(sheet), QStringLiteral("من"), QString::number(sheets)};
}
QString supplierSheetPharmacist() {
    return QStringLiteral("الصيدلي");
}
QString supplierSheetRepresentative() {
    return QStringLiteral("مندوب الشركة");
}
// Three labels: name, signature and date.
QStringList supplierSheetSignatureLines() {
    return {QStringLiteral("الاسم"), QStringLiteral("التوقيع"), QStringLiteral("التاريخ")};
}
QString supplierSheetsDocumentTitle() {
    return QStringLiteral("أوراق الأدوية المرتجعة حسب الشركة");
}
QString supplierSheetReturnNumberLabel() {
    return QStringLiteral("رقم المرتجع");
}
QString supplierSheetBranchColumn() {
    return QStringLiteral("الفرع");
}
QString supplierSheetsHint() {
    return QStringLiteral("لأوراق الإرجاع: حدد شركة أو أكثر في الجدول (دون تحديد: كل الشركات)");
}
QString supplierSheetsPrintButton() {
    return QStringLiteral("طباعة أوراق الإرجاع...");
}
QString supplierSheetsPreviewButton() {
    return QStringLiteral("معاينة أوراق الإرجاع");
}
QString supplierSheetsPdfButton() {
    return QStringLiteral("أوراق الإرجاع PDF...");
}
// The int count goes through countOfCompanies and is appended after the colon.
QString supplierSheetsPreviewTitle(int companies) {
    return QStringLiteral("معاينة أوراق الإرجاع: ") + countOfCompanies(companies);
}
QString supplierSheetsPdfQuestion(int companies) {
    return QStringLiteral("حفظ أوراق الإرجاع: ") + countOfCompanies(companies);
}
// Two gives the dual word and 11 gives "11 ملفا". supplierSheetsWritten and
// supplierSheetsPartlyWritten use it.
QString countOfSheetFiles(qint64 count) {
    return counted(count, {QStringLiteral("ملف واحد"), QStringLiteral("ملفان"), QStringLiteral("%1 ملفات"),
                           QStringLiteral("%1 ملفا"), QStringLiteral("%1 ملف")});
}
// 1 gives the singular phrase, 5 "5 أصناف", 30 "30 صنفا".
QString countOfItems(qint64 count) {
    return counted(count, {QStringLiteral("صنف واحد"), QStringLiteral("صنفان"), QStringLiteral("%1 أصناف"),
                           QStringLiteral("%1 صنفا"), QStringLiteral("%1 صنف")});
}
QString supplierSheetsPdfPerCompany() {
    return QStringLiteral("ملف لكل شركة");
}
QString supplierSheetsPdfOneFile() {
    return QStringLiteral("ملف واحد");
}
QString supplierSheetsFolderTitle() {
    return QStringLiteral("مجلد ملفات أوراق الإرجاع");
}
// Two paths give the dual form, a colon, and then each path on its own line.
QString supplierSheetsWritten(const QStringList& paths) {
    return QStringLiteral("تم حفظ ") + countOfSheetFiles(paths.size()) + QStringLiteral(":\n") +
           paths.join(u'\n');
}
// With no files written, the failure is followed only by the note that nothing was saved.
// Otherwise the count via countOfSheetFiles and the written paths follow, one per line.
QString supplierSheetsPartlyWritten(const QString& failure, const QStringList& written) {
    if (written.isEmpty())
        return failure + QStringLiteral("\nلم يحفظ أي ملف.");
    return failure + QStringLiteral("\nحفظ قبل الخطأ ") + countOfSheetFiles(written.size()) +
           QStringLiteral(":\n") + written.join(u'\n');
}
QString supplierSheetsUsage() {
    return QStringLiteral("الاستعمال:\n  ex-report --data مجلد_البيانات [--data مجلد_بيانات_فرع_آخر]... "
                          "--supplier-sheets مجلد_الملفات [--company اسم_الشركة]...");
}
QString programUnknownArgument(const QString& argument) {
    return QStringLiteral("لا يعرف البرنامج «%1» في سطر الأوامر؛ لم يفتح.").arg(argument);
}
// Four usage lines. The lines for --supplier-sheets, --statement and --returns-csv repeat
// supplierSheetsUsage, statementUsage and returnsCsvUsage, so a change belongs in both places.
QString programUsage() {
    return QStringLiteral("الاستعمال:\n  ex-report [--data مجلد_البيانات]\n"
                          "  ex-report --data مجلد_البيانات [--data مجلد_بيانات_فرع_آخر]... "
                          "--supplier-sheets مجلد_الملفات [--company اسم_الشركة]...\n"
                          "  ex-report --data مجلد_البيانات [--data مجلد_بيانات_فرع_آخر]... "
                          "--statement مجلد_الملفات [--company اسم_الشركة]...\n"
                          "  ex-report --data مجلد_البيانات [--data مجلد_بيانات_فرع_آخر]... "
                          "--returns-csv ملف_CSV [--per-drug]");
}
QString supplierSheetsOptionWithoutValue(const QString& option) {
    return QStringLiteral("بعد %1 يجب ذكر قيمة.").arg(option);
}
QString supplierSheetsUnknownOption(const QString& option) {
    return QStringLiteral("خيار غير معروف: %1").arg(option);
}
QString supplierSheetsNoDataFolder() {
    return QStringLiteral("اذكر مجلد البيانات بالخيار --data.");
}
// Files/1.ver is the file whose absence marks a folder as not a data folder in this text.
QString supplierSheetsNotDataFolder(const QString& folder) {
    return QStringLiteral("المجلد \"%1\" ليس مجلد بيانات البرنامج: لا يوجد فيه Files/1.ver.").arg(folder);
}
QString supplierSheetsNoOutputFolder(const QString& folder) {
    return QStringLiteral("مجلد الملفات \"%1\" غير موجود أو ليس مجلدا؛ أنشئه أولا.").arg(folder);
}
QString supplierSheetsOutputIsDataFolder() {
    return QStringLiteral("لا تكتب أوراق الإرجاع داخل مجلد البيانات Files؛ اختر مجلدا آخر.");
}
// Both lists are joined with an Arabic comma and a space. {"A", "B"} gives "A، B", and an empty
// list gives an empty slot.
QString supplierSheetsUnknownCompanies(const QStringList& names, const QStringList& known) {
    return QStringLiteral("لا توجد في الدفتر شركة بهذا الاسم: %1\nالشركات الموجودة: %2")
        .arg(names.join(QStringLiteral("، ")), known.join(QStringLiteral("، ")));
}
QString supplierSheetsEmptyBook() {
    return QStringLiteral("لا توجد في الدفتر أصناف؛ لم يكتب أي ملف.");
}
// Only the first line of batchFault is kept, via section. A fault without a newline is kept whole,
// followed by the note that the batch column stays empty.
QString supplierSheetsWithoutBatches(const QString& batchFault) {
    return batchFault.section(u'\n', 0, 0) +
           QStringLiteral("\nتعذرت قراءة التشغيلات، فتكتب الأوراق بدونها: عمود التشغيلة فيها فارغ.");
}
QString returnsCsvUsage() {
    return QStringLiteral("الاستعمال:\n  ex-report --data مجلد_البيانات [--data مجلد_بيانات_فرع_آخر]... "
                          "--returns-csv ملف_CSV [--per-drug]");
}
// The repeated folder is shown in quotes, with the rule that each branch is named once.
QString commandDataFolderTwice(const QString& folder) {
    return QStringLiteral("ذُكر مجلد البيانات \"%1\" أكثر من مرة؛ يُذكر كل فرع مرة واحدة.").arg(folder);
}
QString returnsCsvOutputIsDataFolder() {
    return QStringLiteral("لا يكتب ملف المرتجعات داخل مجلد البيانات Files؛ اختر مكانا آخر.");
}
QString returnsCsvCompanyRefused() {
    return QStringLiteral("ملف المرتجعات يضم كل الشركات؛ لا يؤخذ معه الخيار --company.");
}
// The second line starts with the phrase commandRecordFault drops.
QString returnsRecordCannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("تعذر فتح سجل المرتجعات \"%1\": %2\n"
                          "الدفتر يعمل كما هو، لكن لا يسجل تسليم ولا تسوية حتى يحل ذلك.")
        .arg(path, reason);
}
QString returnsRecordDamaged(const QString& path) {
    return QStringLiteral("سجل المرتجعات \"%1\" تالف أو ليس من ملفات البرنامج، فلم يفتح ولم يغير.\n"
                          "الدفتر يعمل كما هو. يمكن استرجاع نسخة يومية من السجل من المجلد Files/Backup "
                          "(returns-السنة-الشهر-اليوم.db).")
        .arg(path);
}
QString returnsRecordNewer(const QString& path) {
    return QStringLiteral("سجل المرتجعات \"%1\" كتبته نسخة أحدث من البرنامج، فلم يفتح ولم يغير.\n"
                          "الدفتر يعمل كما هو؛ للتسليم والتسوية استعمل النسخة الأحدث.")
        .arg(path);
}
// The last line offers two ways out: move the file away or restore a daily copy. It is dropped
// with the rest of that line by commandRecordFault.
QString returnsRecordForeign(const QString& path) {
    return QStringLiteral("الملف \"%1\" ليس سجل مرتجعات لهذا البرنامج، بل قاعدة بيانات لبرنامج آخر أو "
                          "فيها ما ليس من السجل، فلم يفتح ولم يغير.\n"
                          "الدفتر يعمل كما هو. انقل هذا الملف من المجلد Files ليبدأ سجل جديد عند أول تسليم، "
                          "أو استرجع نسخة يومية من السجل من المجلد Files/Backup "
                          "(returns-السنة-الشهر-اليوم.db).")
        .arg(path);
}
// Says no restore is needed. This text has no line starting with the phrase commandRecordFault
// removes.
QString returnsRecordInUse(const QString& path) {
    return QStringLiteral("سجل المرتجعات \"%1\" يستعمله برنامج آخر الآن (برنامج نسخ احتياطي أو مزامنة، أو "
                          "برنامج فتح السجل)، فلم يفتح.\n"
                          "السجل سليم ولم يتغير، ولا حاجة إلى استرجاع نسخة منه: أغلق ذلك البرنامج أو انتظر "
                          "قليلًا ثم حاول مرة أخرى.")
        .arg(path);
}
QString returnsRecordWriteFailed(const QString& path, const QString& reason) {
    return QStringLiteral("لم يحفظ التغيير في سجل المرتجعات \"%1\": %2\nبقي السجل كما كان قبله.")
        .arg(path, reason);
}
QString returnsRecordReadFailed(const QString& path, const QString& reason) {
    return QStringLiteral("تعذرت قراءة سجل المرتجعات \"%1\": %2\n"
                          "الدفتر يعمل كما هو، لكن لا تعرض المرتجعات ولا يسجل تسليم ولا تسوية حتى يحل ذلك.")
        .arg(path, reason);
}
// readFault goes on its own line. The text warns against repeating the change because it was
// saved.
QString returnsChangeSavedNotReread(const QString& readFault) {
    return QStringLiteral("حفظ التغيير في سجل المرتجعات، فلا تكرره. لكن القوائم المعروضة لم تتجدد بعده:\n%1\n"
                          "أغلق نافذة المرتجعات وافتحها من جديد بعد حل ذلك لترى السجل كما هو.")
        .arg(readFault);
}
// Splits on newlines, drops every line that starts with the phrase, and joins the rest. For
// returnsRecordCannotOpen this leaves only the "cannot open …: reason" line. A line that merely
// contains the phrase further in stays.
QString commandRecordFault(const QString& windowMessage) {
    const QString bookKeepsWorking = QStringLiteral("الدفتر يعمل كما هو");
    QStringList lines = windowMessage.split(u'\n');
    lines.removeIf([&bookKeepsWorking](const QString& line) { return line.startsWith(bookKeepsWorking); });
    return lines.join(u'\n');
}
// The id is filled by arg on a qint64, so it appears as plain digits.
QString returnsRecordUnknownReturn(qint64 id) {
    return QStringLiteral("لا يوجد في سجل المرتجعات مرتجع رقم %1؛ لم يتغير السجل.").arg(id);
}
QString recordInUse() {
    return QStringLiteral("الملف مشغول ببرنامج آخر أو بنسخة أخرى من البرنامج؛ أعد المحاولة بعد قليل");
}
QString recordDamagedReason() {
    return QStringLiteral("الملف تالف أو ليس من ملفات البرنامج");
}
QString recordCannotOpenReason() {
    return QStringLiteral("تعذر فتح الملف");
}
QString diskIoFault() {
    return QStringLiteral("خطأ في القراءة من القرص أو الكتابة عليه");
}
QString outOfMemory() {
    return QStringLiteral("لا تكفي الذاكرة");
}
QString recordFault() {
    return QStringLiteral("خطأ غير متوقع في الملف");
}
// deleting picks the delete or the edit ending, both behind the same head. The id, via
// QString::number, and the day sit in left-to-right embeddings. state fills %2 and the drug name
// takes its own line.
QString heldRowQuestion(bool deleting, const QString& state, qint64 id, const QString& day,
                        const QString& name) {
    const QString head =
        QStringLiteral("هذا الدواء في المرتجع رقم \u202A%1\u202C (%2، التسليم في \u202A%3\u202C):\n%4\n")
            .arg(QString::number(id), state, day, name);
    if (deleting)
        return head + QStringLiteral("إذا حذفته بقي في ورقة ذلك المرتجع كما وقعت، لكنه لا يحسب له بعد الآن، "
                                     "وإذا أدخل مثله من جديد كان بانتظار التسليم.\nهل تريد حذفه؟");
    return head + QStringLiteral("إذا عدلته بقي في ورقة ذلك المرتجع كما وقعت، لكنه لا يحسب له بعد الآن، "
                                 "وصار الدواء بعد التعديل بانتظار التسليم.\nهل تريد تعديله؟");
}
// Same fields as the head of heldRowQuestion, with the state word first.
QString heldRowNote(const QString& state, qint64 id, const QString& day) {
    return QStringLiteral("%1: المرتجع رقم \u202A%2\u202C، التسليم في \u202A%3\u202C")
        .arg(state, QString::number(id), day);
}
// The quoted button name repeats saveReportCaption's text, as in addedNotSaved.
QString bookNotSavedForRecord() {
    return QStringLiteral("لم يحفظ الدفتر: تعذر تسجيل الأدوية المعدلة أو المحذوفة في سجل المرتجعات، "
                          "وبقيت الصفحة على الشاشة كما عدلتها. بعد إصلاح السبب اضغط \"حفظ التقرير\".");
}
// Starts with the Arabic "and", so it reads as a continuation of a message shown before it.
QString releasedRowsNotRestored(const QString& reason) {
    return QStringLiteral("وتعذر إرجاع أدويتها في سجل المرتجعات إلى ما كانت عليه:\n%1\n"
                          "احفظ الصفحة بعد إصلاح السبب، فتعود الحالات صحيحة.")
        .arg(reason);
}
// These three state words recur as prefixes in returnsCompanyColumns and as the button captions of
// returnHandOverButton and returnCreditButton, so a change should reach all of them.
QString returnWaiting() {
    return QStringLiteral("بانتظار التسليم");
}
QString returnHandedOver() {
    return QStringLiteral("سلمت للمندوب");
}
QString returnCredited() {
    return QStringLiteral("تمت التسوية");
}
// Eleven headings, from return number through to the difference.
QStringList returnsCsvColumns() {
    return {QStringLiteral("رقم المرتجع"),   QStringLiteral("الشركة"),
            QStringLiteral("تاريخ التسليم"), QStringLiteral("عدد الأصناف"),
            QStringLiteral("الكمية"),        QStringLiteral("قيمة الورقة"),
            QStringLiteral("الحالة"),        QStringLiteral("رقم إشعار الخصم"),
            QStringLiteral("تاريخ التسوية"), QStringLiteral("مبلغ التسوية"),
            QStringLiteral("الفرق")};
}
QString returnsNothingWaiting(const QString& company) {
    return QStringLiteral("لا توجد أصناف بانتظار التسليم لشركة %1؛ لم يسجل شيء.").arg(company);
}
QString returnCannotCancelCredited(qint64 id) {
    return QStringLiteral("المرتجع رقم %1 تمت تسويته؛ لا يلغى تسليمه. لم يتغير شيء.").arg(id);
}
QString returnCancelButton() {
    return QStringLiteral("إلغاء التسليم...");
}
// The id becomes digits, company fills %2, the item count is spelled through countOfItems, and
// value fills %4. The second line quotes the returnWaiting wording.
QString returnCancelQuestion(qint64 id, const QString& company, int count, const QString& value) {
    return QStringLiteral("إلغاء تسليم المرتجع رقم %1 (%2): %3 بقيمة %4؟\n"
                          "تعود أصنافه إلى \"بانتظار التسليم\".")
        .arg(QString::number(id), company, countOfItems(count), value);
}
QString returnCancelledDone(qint64 id) {
    return QStringLiteral("ألغي تسليم المرتجع رقم %1؛ عادت أصنافه إلى الانتظار.").arg(id);
}
// %1 is the return number in digits and %2 the credit note number as given.
QString returnCorrectCreditQuestion(qint64 id, const QString& number) {
    return QStringLiteral("المرتجع رقم %1 تمت تسويته بإشعار الخصم %2.\nهل تريد تصحيح التسوية؟")
        .arg(QString::number(id), number);
}
QString returnsWindowTitle() {
    return QStringLiteral("المرتجعات والتسويات");
}
QString returnsButton() {
    return QStringLiteral("المرتجعات والتسويات...");
}
QString returnsCompaniesHeading() {
    return QStringLiteral("حالة كل شركة (اختر شركة ثم \"سلمت للمندوب\"):");
}
QString returnsListHeading() {
    return QStringLiteral("المرتجعات المسجلة (اختر مرتجعا ثم \"تمت التسوية\" أو \"إلغاء التسليم\"):");
}
QString returnsCompaniesTab() {
    return QStringLiteral("الشركات");
}
QString returnsListTab() {
    return QStringLiteral("المرتجعات المسجلة");
}
QStringList returnsCompanyColumns() {
    return {QStringLiteral("الشركة"),
            QStringLiteral("بانتظار التسليم: عدد"),
            QStringLiteral("بانتظار التسليم: قيمة"),
            QStringLiteral("سلمت للمندوب: عدد"),
            QStringLiteral("سلمت للمندوب: قيمة"),
            QStringLiteral("تمت التسوية: عدد"),
            QStringLiteral("تمت التسوية: قيمة")};
}
QString returnHandOverButton() {
    return QStringLiteral("سلمت للمندوب...");
}
QString returnCreditButton() {
    return QStringLiteral("تمت التسوية...");
}
QString returnChooseCompany() {
    return QStringLiteral("اختر شركة في جدول الشركات أولا.");
}
QString returnChooseReturn() {
    return QStringLiteral("اختر مرتجعا في جدول المرتجعات أولا.");
}
// Asks for the date as year-month-day. returnBadDate's examples show both this form and
// day/month/year.
QString returnHandOverPrompt(const QString& company, int count, const QString& value) {
    return QStringLiteral("تسليم ورقة %1 للمندوب: %2 بقيمة %3.\nتاريخ التسليم (السنة-الشهر-اليوم):")
        .arg(company, countOfItems(count), value);
}
// The id as digits, the item count through countOfItems, and value as given.
QString returnHandedOverDone(qint64 id, int count, const QString& value) {
    return QStringLiteral("سجل المرتجع رقم %1: %2 بقيمة %3، سلمت للمندوب.")
        .arg(QString::number(id), countOfItems(count), value);
}
// The first arg fills %1 with the id. The second then fills the lowest remaining placeholder, %2,
// with the company.
QString returnCreditNumberPrompt(qint64 id, const QString& company) {
    return QStringLiteral("تسوية المرتجع رقم %1 (%2)\nرقم إشعار الخصم:").arg(id).arg(company);
}
QString returnCreditDatePrompt() {
    return QStringLiteral("تاريخ التسوية (السنة-الشهر-اليوم):");
}
QString returnCreditAmountPrompt(const QString& sheetValue) {
    return QStringLiteral("مبلغ التسوية (قيمة الورقة %1):").arg(sheetValue);
}
QString returnBadDate(const QString& typed) {
    return QStringLiteral("التاريخ \"%1\" غير صحيح؛ اكتبه هكذا: 2024-03-09 أو 9/3/2024.").arg(typed);
}
// Spells out both answers: yes records a zero credit with the whole sheet value as difference, no
// asks again.
QString returnCreditZeroQuestion(const QString& sheetValue) {
    return QStringLiteral("كتب المبلغ 0: هل رفضت الشركة المرتجع فلم تعط عنه خصما؟ (قيمة الورقة %1)\n"
                          "نعم: تسجل التسوية بمبلغ 0، والفرق كل قيمة الورقة.\n"
                          "لا: يكتب المبلغ من جديد.")
        .arg(sheetValue);
}
// The text names ten times the sheet value as the bound. Keep it in step with the check that asks
// this.
QString returnCreditLargeQuestion(const QString& amount, const QString& sheetValue) {
    return QStringLiteral("مبلغ التسوية %1 أكبر من عشرة أضعاف قيمة الورقة %2.\n"
                          "هل المبلغ صحيح كما كتب؟\n"
                          "لا: يكتب المبلغ من جديد.")
        .arg(amount, sheetValue);
}
QString returnCreditAmountAgain() {
    return QStringLiteral("اكتب مبلغ التسوية كما في إشعار الخصم.");
}
// Both dates arrive as text. The text asks for a date from the hand-over day to today.
QString returnCreditDateBeforeHandOver(const QString& date, const QString& handedOver) {
    return QStringLiteral(
               "تاريخ التسوية %1 قبل تاريخ تسليم المرتجع %2؛ اكتب تاريخا من يوم التسليم إلى اليوم.")
        .arg(date, handedOver);
}
QString returnCreditDateAfterToday(const QString& date, const QString& today) {
    return QStringLiteral("تاريخ التسوية %1 بعد اليوم %2؛ اكتب تاريخا لا يتجاوز اليوم.").arg(date, today);
}
QString returnHandOverDateAfterToday(const QString& date, const QString& today) {
    return QStringLiteral("تاريخ التسليم %1 بعد اليوم %2؛ اكتب تاريخ اليوم أو يوما مضى.").arg(date, today);
}
// Lists every reason a credit is refused in one sentence, since this message does not say which
// one applied.
QString returnsRecordBadCredit(qint64 id) {
    return QStringLiteral(
               "لم تسجل تسوية المرتجع رقم %1: المبلغ سالب أو أكبر مما يقبل، أو التاريخ قبل التسليم "
               "أو بعد اليوم. لم يتغير السجل.")
        .arg(id);
}
// arg(id) fills %1. The two-argument call that follows fills the lowest remaining placeholders,
// giving amount to %2 and difference to %3.
QString returnCreditedDone(qint64 id, const QString& amount, const QString& difference) {
    return QStringLiteral("سجلت تسوية المرتجع رقم %1 بمبلغ %2؛ الفرق عن قيمة الورقة: %3.")
        .arg(id)
        .arg(amount, difference);
}
QString returnsCsvTitle() {
    return QStringLiteral("حفظ المرتجعات كملف CSV");
}
QString returnRowsCsvButton() {
    return QStringLiteral("أصناف المرتجعات CSV...");
}
QString returnRowsCsvTitle() {
    return QStringLiteral("حفظ أصناف المرتجعات كملف CSV");
}
// Fifteen headings, including the item's own company and the date the link was removed.
QStringList returnRowsCsvColumns() {
    return {
        QStringLiteral("رقم المرتجع"), QStringLiteral("الشركة"),          QStringLiteral("تاريخ التسليم"),
        QStringLiteral("الصفحة"),      QStringLiteral("الصنف"),           QStringLiteral("التشغيلة"),
        QStringLiteral("الصلاحية"),    QStringLiteral("الكمية"),          QStringLiteral("السعر"),
        QStringLiteral("القيمة"),      QStringLiteral("شركة الصنف"),      QStringLiteral("تاريخ فك الارتباط"),
        QStringLiteral("الحالة"),      QStringLiteral("رقم إشعار الخصم"), QStringLiteral("تاريخ التسوية")};
}
QString returnWaitingSheetButton() {
    return QStringLiteral("ورقة الأصناف المنتظرة PDF...");
}
QString returnPrintSheetButton() {
    return QStringLiteral("طباعة ورقة المرتجع...");
}
QString returnSheetPdfButton() {
    return QStringLiteral("ورقة المرتجع PDF...");
}
QString returnRowReleased() {
    return QStringLiteral("لم يعد في الدفتر");
}
// %1 appears once. The last two lines explain what yes and no do.
QString restoreUnsavedWork(int page) {
    return QStringLiteral("وُجد عمل لم يُحفظ في الصفحة %1 (أُغلق البرنامج قبل الحفظ).\n\n"
                          "هل تريد استعادته؟\n"
                          "نعم: تظهر الصفحة بهذا العمل، ثم احفظها.\n"
                          "لا: يُحذف هذا العمل وتبقى الصفحة كما حُفظت.")
        .arg(page);
}
// The first arg fills every %1 with page, then the second fills every %2 with freePage. Page 4
// with free page 9 mentions 4 three times and 9 twice.
QString restoreChangedPageIntoNewPage(int page, int freePage) {
    return QStringLiteral("وُجد عمل لم يُحفظ في الصفحة %1، لكن الصفحة %1 حُفظت بعد أن بدأ هذا العمل، "
                          "فاستعادته فوقها تمحو ما حُفظ فيها.\n\n"
                          "هل تريد استعادته في الصفحة الجديدة %2؟\n"
                          "نعم: يظهر العمل في الصفحة %2 وتبقى الصفحة %1 كما حُفظت، ثم احفظ.\n"
                          "لا: تبقى الصفحة %1 كما حُفظت، ويُنقل ملف العمل إلى مجلد النسخ الاحتياطية.")
        .arg(page)
        .arg(freePage);
}
// All three %1 take the same page number.
QString changedPageNoFreePage(int page) {
    return QStringLiteral("وُجد عمل لم يُحفظ في الصفحة %1، لكن الصفحة %1 حُفظت بعد أن بدأ هذا العمل، "
                          "ولا توجد صفحة فارغة في الدفتر لاستعادته فيها.\n"
                          "تبقى الصفحة %1 كما حُفظت.")
        .arg(page);
}
QString recoveryFileDamaged(const QString& path) {
    return QStringLiteral("ملف العمل غير المحفوظ تالف أو ليس من هذا البرنامج، فلا يمكن استعادة ما فيه:\n%1\n"
                          "الدفتر المحفوظ لم يتغير.")
        .arg(path);
}
// The three chained args fill %1 size, %2 page size and %3 path in turn. A file of 10500 bytes
// with 1000-byte pages reads "10500" and "1000".
QString bookEndsInCutPage(const QString& path, qint64 size, qint64 pageSize) {
    return QStringLiteral("ملف الدفتر ينتهي بصفحة ناقصة: حجمه %1 بايت، وليس عددًا كاملًا من الصفحات "
                          "(الصفحة %2 بايت). ربما انقطع نسخه أو تلف:\n%3\n\n"
                          "تُقرأ الصفحة الناقصة بما بقي منها، ولا يُكتب شيء في الملف حتى تحفظ. "
                          "راجع الصفحة الأخيرة قبل الحفظ، أو استرجع نسخة احتياطية.")
        .arg(size)
        .arg(pageSize)
        .arg(path);
}
// Same chain as bookEndsInCutPage, with the record size in place of the page size.
QString drugDatabaseEndsInCutRecord(const QString& path, qint64 size, qint64 recordSize) {
    return QStringLiteral("ملف الأدوية ينتهي بسجل ناقص: حجمه %1 بايت، وليس عددًا كاملًا من السجلات "
                          "(السجل %2 بايت). ربما انقطع نسخه أو تلف:\n%3\n\n"
                          "يُقرأ السجل الناقص بما بقي منه. حدّث قائمة الأدوية أو استرجع نسخة احتياطية.")
        .arg(size)
        .arg(recordSize)
        .arg(path);
}
QString recoveryFileKeptAside(const QString& keptAs) {
    return QStringLiteral("لم يحذف الملف، بل نقل إلى:\n%1").arg(keptAs);
}
QString recoveryNotWritten(const QString& error) {
    return QStringLiteral("لا يمكن حفظ نسخة احتياطية من العمل غير المحفوظ:\n%1\n\n"
                          "العمل ما زال في النافذة، لكنه يضيع إذا أُغلق البرنامج أو انقطعت الكهرباء قبل "
                          "الحفظ. احفظ الصفحة الآن.")
        .arg(error);
}
// Tells the user to answer no, the no of restoreUnsavedWork, if recovery is offered again.
QString recoveryNotRemoved(const QString& path) {
    return QStringLiteral("لا يمكن حذف ملف العمل غير المحفوظ:\n%1\n"
                          "قد يعرض البرنامج استعادته عند فتحه القادم؛ اختر عندها \"لا\".")
        .arg(path);
}
QString exportToOwnFile(const QString& path) {
    return QStringLiteral("لا يمكن الحفظ في هذا الملف، فهو من ملفات البرنامج نفسه:\n%1\n"
                          "اختر اسما آخر أو مجلدا آخر.")
        .arg(path);
}
// The lambda divides by 1048576 and keeps one decimal with a dot. 15728640 bytes give "15.0" and
// 1572864 give "1.5".
QString noRoomForDrugUpdate(const QString& folder, qint64 needed, qint64 available) {
    const auto megabytes = [](qint64 bytes) {
        return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
    };
    return QStringLiteral("لا توجد مساحة كافية على القرص لتحديث قاعدة الأدوية في:\n%1\n"
                          "يحتاج التحديث %2 ميجابايت (نسخة من القاعدة القديمة والقاعدة الجديدة)، والمتاح %3 "
                          "ميجابايت.\nلم يتغير شيء. أفرغ بعض المساحة ثم حاول من جديد.")
        .arg(folder, megabytes(needed), megabytes(available));
}
QString drugListPriceNotPositive(const QString& price) {
    return QStringLiteral("السعر %1 ليس سعرا صحيحا: يجب أن يكون أكبر من صفر").arg(price);
}
QString drugListNotAFile() {
    return QStringLiteral("ليس ملفا عاديا (أنبوب أو جهاز أو شيء آخر)، فلا يمكن قراءته كقائمة أدوية");
}

// 1 and 2 use the singular and dual words, 3..10 the plural, 11..99 a trailing-alif form, and the
// rest the plain noun.
QString countOfDays(qint64 count) {
    return counted(count, {QStringLiteral("يوم واحد"), QStringLiteral("يومان"), QStringLiteral("%1 أيام"),
                           QStringLiteral("%1 يوما"), QStringLiteral("%1 يوم")});
}
QString accountTab() {
    return QStringLiteral("حساب كل شركة");
}
QString accountHeading() {
    return QStringLiteral("ما لكل شركة وما عليها (اختر شركة ثم \"كشف الحساب\"):");
}
// Seven headings; the last counts returns past the age limit.
QStringList accountColumns() {
    return {QStringLiteral("الشركة"),
            QStringLiteral("بانتظار التسليم: قيمة"),
            QStringLiteral("سلمت ولم تسو: عدد"),
            QStringLiteral("المستحق على الشركة"),
            QStringLiteral("التسويات"),
            QStringLiteral("النقص في التسويات"),
            QStringLiteral("تجاوزت حد العمر: عدد")};
}
QString accountTotalRow() {
    return QStringLiteral("إجمالي الصيدلية");
}
QString accountAgeLimitLabel() {
    return QStringLiteral("تعليم المرتجع الذي لم تتم تسويته بعد (يوما من التسليم):");
}
QString accountAgeLimitNotSaved(const QString& path) {
    return QStringLiteral("تعذر حفظ حد العمر في ملف الإعدادات \"%1\"؛ يبقى معمولا به حتى يغلق البرنامج.")
        .arg(path);
}
QString accountChooseCompany() {
    return QStringLiteral("اختر شركة في جدول الحسابات أولا.");
}
QString returnAgeColumn() {
    return QStringLiteral("العمر (يوم)");
}
// Both counts go through countOfDays. 45 days against a limit of 30 give "45 يوما" and "30 يوما",
// and a limit of 10 gives "10 أيام".
QString returnOverdueNote(int days, int limit) {
    return QStringLiteral("مضى على التسليم %1 دون تسوية، أكثر من %2.")
        .arg(countOfDays(days), countOfDays(limit));
}
QString statementPdfButton() {
    return QStringLiteral("كشف الحساب PDF...");
}
QString statementPrintButton() {
    return QStringLiteral("طباعة كشف الحساب...");
}
QString statementNoReturns(const QString& company) {
    return QStringLiteral("لم يسلم لشركة %1 أي مرتجع؛ لا كشف حساب لها.").arg(company);
}
QString statementHeading() {
    return QStringLiteral("كشف حساب المرتجعات");
}
// Eight headings, ending with the difference column.
QStringList statementColumns() {
    return {QStringLiteral("رقم المرتجع"),     QStringLiteral("تاريخ التسليم"),
            QStringLiteral("الحالة"),          QStringLiteral("قيمة الورقة"),
            QStringLiteral("رقم إشعار الخصم"), QStringLiteral("تاريخ التسوية"),
            QStringLiteral("مبلغ التسوية"),    QStringLiteral("الفرق")};
}
QString statementTotalsCaption() {
    return QStringLiteral("الإجمالي");
}
QString statementSheetsTotal() {
    return QStringLiteral("إجمالي قيمة الأوراق المسلمة");
}
QString statementCreditsTotal() {
    return QStringLiteral("إجمالي التسويات");
}
QString statementShortfallTotal() {
    return QStringLiteral("النقص في التسويات (تسويات أقل من قيمة أوراقها)");
}
QString statementBalance() {
    return QStringLiteral("الرصيد المستحق على الشركة (أوراق لم تتم تسويتها)");
}
QString statementUsage() {
    return QStringLiteral("الاستعمال:\n  ex-report --data مجلد_البيانات [--data مجلد_بيانات_فرع_آخر]... "
                          "--statement مجلد_الملفات [--company اسم_الشركة]...");
}
QString statementOutputIsDataFolder() {
    return QStringLiteral("لا تكتب كشوف الحساب داخل مجلد البيانات Files؛ اختر مجلدا آخر.");
}
// Joins both lists with an Arabic comma, as supplierSheetsUnknownCompanies does. This text also
// names the returns record.
QString statementUnknownCompanies(const QStringList& names, const QStringList& known) {
    return QStringLiteral("لا توجد في الدفتر ولا في سجل المرتجعات شركة بهذا الاسم: %1\nالشركات الموجودة: %2")
        .arg(names.join(QStringLiteral("، ")), known.join(QStringLiteral("، ")));
}
QString statementNothingRecorded() {
    return QStringLiteral("لم يسجل تسليم أي مرتجع؛ لم يكتب أي كشف حساب.");
}

} // namespace Texts
