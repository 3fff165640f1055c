#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

/// Every text the program shows the user, in one place: messages, prompts,
/// captions, menu items, the printed sheets and the column titles of the files
/// it exports. A change of wording or a translation touches this file.
///
/// The texts are grouped by the window or the task that shows them, each group
/// under a heading. A text with parts that vary takes them as arguments and
/// returns the finished text, so no caller fills in a template. A count of
/// things goes through counted() so that its noun takes the Arabic form the
/// number asks for. Texts are Arabic, except those the test of this catalogue
/// lists as English by design.
namespace Texts {

// ---------------------------------------------------------------------------
// Counts: a number with its noun in the form Arabic gives it.

/// The forms of a counted phrase; "%1" stands for the number.
struct CountForms {
    QString one;   ///< 1: "دواء واحد"
    QString two;   ///< 2: "دواءان"
    QString few;   ///< 3 to 10, and 103 to 110 and so on: "%1 أدوية"
    QString many;  ///< 11 to 99, and 111 to 199 and so on: "%1 سطرا"
    QString other; ///< 0, 100 to 102, 200 to 202 and so on: "%1 سطر"
};

/// The form of a counted phrase that the count asks for. Above 100 the last
/// two digits decide, as they do when the number is read out ("مئة وثلاثة
/// أدوية"); 0 written in digits takes the form of 100 ("0 دواء").
inline QString counted(qint64 count, const CountForms& forms) {
    const qint64 lastTwo = count % 100;
    const QString& form = count == 1                      ? forms.one
                          : count == 2                    ? forms.two
                          : lastTwo >= 3 && lastTwo <= 10 ? forms.few
                          : lastTwo >= 11                 ? forms.many
                                                          : forms.other;
    return form.contains(u"%1") ? form.arg(count) : form;
}
inline QString countOfDrugs(qint64 count) {
    return counted(count, {QStringLiteral("دواء واحد"), QStringLiteral("دواءان"), QStringLiteral("%1 أدوية"),
                           QStringLiteral("%1 دواء"), QStringLiteral("%1 دواء")});
}
inline QString countOfFaults(qint64 count) {
    return counted(count, {QStringLiteral("خطأ واحد"), QStringLiteral("خطآن"), QStringLiteral("%1 أخطاء"),
                           QStringLiteral("%1 خطأ"), QStringLiteral("%1 خطأ")});
}
inline QString countOfCompanies(qint64 count) {
    return counted(count, {QStringLiteral("شركة واحدة"), QStringLiteral("شركتان"), QStringLiteral("%1 شركات"),
                           QStringLiteral("%1 شركة"), QStringLiteral("%1 شركة")});
}
inline QString countOfColumns(qint64 count) {
    return counted(count, {QStringLiteral("عمود واحد"), QStringLiteral("عمودان"), QStringLiteral("%1 أعمدة"),
                           QStringLiteral("%1 عمودا"), QStringLiteral("%1 عمود")});
}
inline QString countOfCharacters(qint64 count) {
    return counted(count, {QStringLiteral("حرف واحد"), QStringLiteral("حرفان"), QStringLiteral("%1 أحرف"),
                           QStringLiteral("%1 حرفا"), QStringLiteral("%1 حرف")});
}

// ---------------------------------------------------------------------------
// The application: its title and the main window's caption.

/// The title that message and input boxes show. The main window's caption is
/// its own; no other window title gets this name appended.
inline QString applicationTitle() {
    return QStringLiteral("Kestor Ex-Report");
}
/// The main window's caption with the program's and the data's versions.
inline QString mainWindowCaption(const QString& version, const QString& dataVersion) {
    return QStringLiteral("Kestor Ex-Report  %1    IV =  %2").arg(version, dataVersion);
}

// ---------------------------------------------------------------------------
// Start-up and the data folder.

inline QString incompatibleData() {
    return QStringLiteral("المشغل غير متوافق مع قواعد البيانات");
}

/// The --data option without a folder after it.
inline QString dataOptionWithoutFolder() {
    return QStringLiteral("بعد --data يجب ذكر مجلد البيانات، مثل:\n--data D:\\Pharmacy");
}
/// The system names no folder for the user's data.
inline QString noUserDataFolder() {
    return QStringLiteral("لا يعرف النظام مجلدا لبيانات المستخدم؛ اذكر مجلد البيانات بالخيار --data");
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

// ---------------------------------------------------------------------------
// Start-up: the lock against a second copy on the same data folder.

/// Another copy of the program already works on the same data folder.
inline QString alreadyRunning() {
    return QStringLiteral("البرنامج مفتوح بالفعل على نفس ملفات البيانات.\n"
                          "استعمل النسخة المفتوحة، أو أغلقها ثم افتح البرنامج من جديد.");
}

/// The lock against a second copy was written on another computer (a shared
/// data folder): the computer is namedComputer() or otherComputer(). Yes, the
/// safe answer, is the default and ends the program here; No takes the lock.
inline QString lockedByOtherComputer(const QString& computer, const QString& lockFile) {
    return QStringLiteral("ملفات البيانات محجوزة للبرنامج على %1، كما يقول ملف القفل:\n%2\n"
                          "لا يمكن من هنا معرفة هل ما زال البرنامج مفتوحا هناك، وفتحه على جهازين معا "
                          "يضيع ما يحفظه أحدهما.\n\n"
                          "هل البرنامج ما زال مفتوحا على %1؟\n"
                          "نعم، أو لا أعرف: يغلق البرنامج هنا ولا يغير شيئا.\n"
                          "لا، هو مغلق هناك: يفتح البرنامج هنا ويحجز الملفات لهذا الجهاز.")
        .arg(computer, lockFile);
}
inline QString namedComputer(const QString& name) {
    return QStringLiteral("الجهاز \"%1\"").arg(name);
}
inline QString otherComputer() {
    return QStringLiteral("جهاز آخر");
}

/// The other computer took the lock again while this one tried to take it over.
inline QString lockedByOtherComputerStill(const QString& computer, const QString& lockFile) {
    return QStringLiteral("البرنامج مفتوح الآن على %1، كما يقول ملف القفل:\n%2\n"
                          "أغلقه هناك ثم افتح البرنامج من جديد.")
        .arg(computer, lockFile);
}

/// A copy that is gone left its lock, and this user cannot remove it.
inline QString staleLockStuck(const QString& lockFile, const QString& reason) {
    return QStringLiteral("لا توجد نسخة أخرى من البرنامج مفتوحة، لكن نسخة أغلقت فجأة تركت ملف القفل:\n%1\n"
                          "ولا يمكن حذفه (%2).\n"
                          "احذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير الجهاز) ثم افتح البرنامج من جديد.")
        .arg(lockFile, reason);
}

/// The lock file cannot be read, so whether another copy is open is not known.
inline QString unreadableLock(const QString& lockFile, const QString& reason) {
    return QStringLiteral("لا يمكن قراءة ملف القفل:\n%1\n(%2)\n"
                          "لذلك لا يعرف البرنامج هل نسخة أخرى منه مفتوحة على نفس الملفات.\n"
                          "إذا لم تكن هناك نسخة مفتوحة، فاحذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير "
                          "الجهاز) ثم افتح البرنامج من جديد.")
        .arg(lockFile, reason);
}

/// A folder or another thing that is no regular file has the lock file's name.
inline QString lockNotAFile(const QString& lockFile) {
    return QStringLiteral("في مكان ملف القفل:\n%1\n"
                          "مجلد أو شيء آخر ليس ملفا عاديا، فلا يستطيع البرنامج منع فتح نسختين منه على نفس "
                          "الملفات.\nاحذفه أو انقله من مكانه ثم افتح البرنامج من جديد.")
        .arg(lockFile);
}

// ---------------------------------------------------------------------------
// Main window: buttons, labels, the grid's column titles and the status lines.

inline QString addDrugCaption() {
    return QStringLiteral("اضافة دواء");
}
inline QString newPageCaption() {
    return QStringLiteral("جديد");
}
inline QString deleteDrugCaption() {
    return QStringLiteral("حذف دواء");
}
inline QString byHandCaption() {
    return QStringLiteral("يدوي");
}
inline QString fromDatabaseCaption() {
    return QStringLiteral("من القاعدة");
}
inline QString printCaption() {
    return QStringLiteral("طباعة");
}
inline QString saveReportCaption() {
    return QStringLiteral("حفظ التقرير");
}
inline QString pharmacyNameCaption() {
    return QStringLiteral("اسم الصيدلية");
}

/// The community button: its caption and the address it shows.
inline QString communityCaption() {
    return QStringLiteral("مجتمع صيادلة التقارير");
}
inline QString communityAddress() {
    return QStringLiteral("https://community.ex-report.org/pharmacists");
}

/// The report grid's column titles.
inline QString gridNameColumn() {
    return QStringLiteral("Name");
}
inline QString gridExpireColumn() {
    return QStringLiteral("Expire");
}
inline QString gridQuantityColumn() {
    return QStringLiteral("Quantity");
}
inline QString gridPriceColumn() {
    return QStringLiteral("Price");
}
inline QString gridCompanyColumn() {
    return QStringLiteral("Company");
}

/// The line under the grid: the rows with a drug, their quantity and value.
inline QString pageTotalsLine(qint64 drugCount, const QString& quantity, const QString& value) {
    return QStringLiteral("عدد الأصناف: %1    الكمية: %2    القيمة: %3")
        .arg(QString::number(drugCount), quantity, value);
}

/// The status line: which data folder is in use.
inline QString dataFolderInUse(const QString& folder) {
    // The path is embedded left to right, so its slashes stay where they belong
    // (Qt draws no directional isolates, so an embedding it is).
    return QStringLiteral("مجلد البيانات: \u202A%1\u202C").arg(folder);
}

// ---------------------------------------------------------------------------
// Main window: menus.

inline QString arrangeMenu() {
    return QStringLiteral("ترتيب");
}
inline QString arrangeByTradeName() {
    return QStringLiteral("حسب الاسم التجاري");
}
inline QString arrangeByCompany() {
    return QStringLiteral("حسب اسم الشركة");
}
inline QString arrangeByPrice() {
    return QStringLiteral("حسب السعر");
}
inline QString arrangeByQuantity() {
    return QStringLiteral("حسب الكمية");
}
inline QString arrangeByExpire() {
    return QStringLiteral("حسب الصلاحية");
}
inline QString pageMenu() {
    return QStringLiteral("الصفحة");
}
inline QString previewMenuItem() {
    return QStringLiteral("معاينة قبل الطباعة");
}
inline QString pagePdfMenuItem() {
    return QStringLiteral("حفظ الصفحة كملف PDF");
}
inline QString previousPageMenuItem() {
    return QStringLiteral("الصفحة السابقة");
}
inline QString nextPageMenuItem() {
    return QStringLiteral("الصفحة التالية");
}
inline QString newPageMenuItem() {
    return QStringLiteral("صفحة جديدة");
}
inline QString addFromDatabaseMenuItem() {
    return QStringLiteral("اضافة دواء من القاعدة");
}
inline QString addByHandMenuItem() {
    return QStringLiteral("اضافة دواء يدويا");
}
inline QString editCellMenuItem() {
    return QStringLiteral("تعديل الخانة");
}
inline QString toolsMenu() {
    return QStringLiteral("أدوات");
}
inline QString supplierReportTitle() {
    return QStringLiteral("تقرير الموردين");
}
inline QString pageCsvMenuItem() {
    return QStringLiteral("تصدير الصفحة إلى ملف CSV");
}
inline QString bookCsvMenuItem() {
    return QStringLiteral("تصدير كل الصفحات إلى ملف CSV");
}
inline QString updateDrugsMenuItem() {
    return QStringLiteral("تحديث قاعدة الأدوية من ملف CSV");
}

/// The print preview window of a page.
inline QString previewTitle(int page) {
    return QStringLiteral("معاينة الصفحة %1").arg(page);
}

/// The Help menu and its item that shows the About box.
inline QString helpMenu() {
    return QStringLiteral("مساعدة");
}
inline QString aboutMenuItem() {
    return QStringLiteral("حول البرنامج");
}
/// The About box: the copyright line is embedded left to right so that its
/// sign, year and name keep their order, in a line that a right-to-left mark
/// keeps right-aligned like the Arabic lines above it.
inline QString aboutProgram(const QString& version, const QString& copyright) {
    return QStringLiteral("تقرير الأدوية المرتجعة (ex-report)\n"
                          "دفتر الأدوية منتهية الصلاحية في الصيدلية\n\n"
                          "الإصدار %1\n\u200F\u202A%2\u202C")
        .arg(version, copyright);
}

// ---------------------------------------------------------------------------
// Main window: questions and messages of its commands.

inline QString bookFull() {
    return QStringLiteral("ربما امتلا البرنامج بالفواتير");
}
inline QString pageFull() {
    return QStringLiteral("ربما امتلات الصفحة");
}
/// Names the row to be deleted: its name, expiry and quantity.
inline QString deleteQuestion(const QString& name, const QString& expire, const QString& quantity) {
    return QStringLiteral("حذف هذا الدواء من الصفحة؟\n%1\nالصلاحية: \u202A%2\u202C    الكمية: \u202A%3\u202C")
        .arg(name, expire, quantity);
}

/// A typed text holds characters that the report file cannot store.
inline QString unstorableText(const QString& text) {
    return QStringLiteral("لا يمكن حفظ هذا النص في ملف التقرير لأنه يحتوي على حروف غير مدعومة:\n%1\n"
                          "لم يحفظ شيء. اكتب النص بحروف عربية أو لاتينية فقط.")
        .arg(text);
}

/// The question before unsaved changes of the page on show are left, and its buttons.
inline QString saveChangesQuestion() {
    return QStringLiteral("حفظ التغييرات في هذه الصفحة؟");
}
inline QString saveButton() {
    return QStringLiteral("حفظ");
}
inline QString discardButton() {
    return QStringLiteral("عدم الحفظ");
}
inline QString cancelButton() {
    return QStringLiteral("إلغاء");
}

/// Printing and the page's exports show the page as saved; asked while the window shows unsaved changes.
inline QString saveBeforeOutputQuestion() {
    return QStringLiteral("في هذه الصفحة تغييرات لم تحفظ، والطباعة والتصدير يكونان للصفحة كما حفظت.\n"
                          "حفظ التغييرات في هذه الصفحة؟");
}

/// Added after the save failure of an add: the drug stays on the page on show, not yet in the file.
inline QString addedNotSaved() {
    return QStringLiteral("أضيف الدواء إلى الصفحة المعروضة ولم يحفظ في الملف بعد.\n"
                          "بعد إصلاح السبب اضغط \"حفظ التقرير\" ليحفظ، وإلا ضاع عند ترك الصفحة دون حفظ.");
}

// ---------------------------------------------------------------------------
// Adding a drug by hand: the chain of prompts and what stops it.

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
    return QStringLiteral("ادخل سعر الدواء صحيحا ");
}
/// Also said by the search dialog and by a cell edit of an expiry.
/// Each example is embedded left to right, so that its digits and
/// separator stay in order inside the Arabic sentence.
inline QString badExpire() {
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
inline QString badQuantity() {
    return QStringLiteral("ادخل الكمية المنتهية ");
}

// ---------------------------------------------------------------------------
// Search dialog: finding a drug in the database and adding it.

inline QString searchTitle() {
    return QStringLiteral("ابحث عن الدواء");
}
inline QString howToSearch() {
    return QStringLiteral("كيف تبحث");
}
inline QString searchByTradeName() {
    return QStringLiteral("بحث بالاسم التجاري");
}
inline QString searchByPrice() {
    return QStringLiteral("بحث بالسعر");
}
inline QString searchByCompany() {
    return QStringLiteral("بحث بالشركة");
}
inline QString searchByScientificName() {
    return QStringLiteral("بحث بالاسم العلمي");
}
inline QString quantityCaption() {
    return QStringLiteral("الكمية");
}
inline QString expireCaption() {
    return QStringLiteral("الصلاحية");
}
inline QString ok() {
    return QStringLiteral("OK");
}
inline QString cancel() {
    return QStringLiteral("Cancel");
}

/// The only row the price search shows when its text is no range.
inline QString priceSearchHint() {
    return QStringLiteral(" try this '61-64'  ");
}

/// OK in the search dialog before a drug was chosen from the list.
inline QString noDrugChosen() {
    return QStringLiteral("اختر الدواء أولا: اضغط على اسمه في قائمة النتائج");
}

/// OK in the search dialog on a database record without a trade name.
inline QString drugWithoutName() {
    return QStringLiteral("هذا السجل في قاعدة الأدوية بلا اسم تجاري، فلا يمكن إضافته إلى التقرير.\n"
                          "اختر دواء له اسم.");
}

// ---------------------------------------------------------------------------
// Search help: the window and its picture.

/// The title of the search help picture.
inline QString starSearchTitle() {
    return QStringLiteral("كيف تبحث عن الدواء");
}
inline QString searchHelpTitle() {
    return QStringLiteral("Help");
}
/// The picture's column titles: what the user types, and what it finds.
inline QString searchHelpTyped() {
    return QStringLiteral("تكتب");
}
inline QString searchHelpFinds() {
    return QStringLiteral("فتجد");
}
/// One row of the picture's table: a search text, what it stands for, and names it finds.
struct SearchHelpRow {
    QString typed;
    QString meaning;
    QString finds;
};
inline QList<SearchHelpRow> searchHelpRows() {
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
/// The note under the table.
inline QString searchHelpNote() {
    return QStringLiteral("النجمة * تعني أي عدد من الحروف، و ? حرفا واحدا، و # رقما واحدا، "
                          "و [ ] حرفا من الحروف التي بينهما. لا فرق بين الحروف الكبيرة والصغيرة.");
}

// ---------------------------------------------------------------------------
// Printer choice and printing.

inline QString choosePrinterTitle() {
    return QStringLiteral("اختر الطابعة التي ستستخدمها");
}
/// The printer list's entry when no printer is installed.
inline QString noPrinterEntry() {
    return QStringLiteral("(No Printer Installed)");
}
/// A chosen printer that cannot be made current.
inline QString printerUnusable() {
    return QStringLiteral("لا يمكن استعمال هذه الطابعة");
}
inline QString noPrinterInstalled() {
    return QStringLiteral("لا توجد طابعة مثبتة");
}
/// The print job's name in the printer's queue.
inline QString printDocumentTitle() {
    return QStringLiteral("تقرير ادوية مرتجعة");
}
inline QString unprintableExpiries() {
    return QStringLiteral("يجب ان تكون كل تواريخ الصلاحية بالصياغة السليمة مثل 03-2015");
}

/// The printing service's own description of what went wrong.
inline QString printFailure(const QString& description) {
    return QStringLiteral("تعذرت الطباعة:\n%1").arg(description);
}
inline QString sheetRefused() {
    return QStringLiteral("لم تقبل الطابعة الورقة");
}
/// The print server's library (libcups) could not be opened.
inline QString printLibraryMissing() {
    return QStringLiteral("لم تُحمَّل مكتبة خادم الطباعة (libcups)");
}
/// The print server refused a job without saying why.
inline QString printServerSilent() {
    return QStringLiteral("رفض خادم الطباعة المهمة دون أن يذكر السبب");
}
/// A print job refused where the system's spooler prints.
inline QString printerUnavailable() {
    return QStringLiteral("الطابعة غير متاحة");
}
inline QString printerPaused(const QString& reason) {
    return QStringLiteral("الطابعة متوقفة، وستخرج الورقة حين تعود للعمل:\n%1").arg(reason);
}

inline QString pdfSaveFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذر حفظ ملف PDF:\n%1\n%2").arg(file, reason);
}

// ---------------------------------------------------------------------------
// Printed sheet: the returned-drugs report sheet.

/// Above the pharmacy's name.
inline QString sheetCustomer() {
    return QStringLiteral("العميل");
}
inline QString sheetHeading() {
    return QStringLiteral("تقرير ادوية مرتجعة");
}
/// The column titles, from left to right.
inline QString sheetNameColumn() {
    return QStringLiteral("الصنف");
}
inline QString sheetExpiryColumn() {
    return QStringLiteral("الصلاحية");
}
inline QString sheetQuantityColumn() {
    return QStringLiteral("الكمية");
}
inline QString sheetPriceColumn() {
    return QStringLiteral("السعر");
}
inline QString sheetCompanyColumn() {
    return QStringLiteral("الشركة");
}
/// The caption of the page's money value under the frame.
inline QString sheetTotalCaption() {
    return QStringLiteral("إجمالي قيمة الصفحة");
}
/// The small line in the sheet's corner.
inline QString sheetCredit(const QString& telephone) {
    return QStringLiteral("Kestor Reports %1").arg(telephone);
}

// ---------------------------------------------------------------------------
// Supplier report: its window, table, CSV file and PDF sheets.

/// The heading above the table: how many companies it lists.
inline QString supplierHeading(qint64 companies) {
    return QStringLiteral("الأدوية المرتجعة في كل صفحات التقرير حسب الشركة: %1")
        .arg(countOfCompanies(companies));
}
/// The company shown for rows without one.
inline QString noCompany() {
    return QStringLiteral("(بدون شركة)");
}
/// The column captions.
inline QStringList supplierColumns() {
    return {QStringLiteral("الشركة"), QStringLiteral("عدد الأصناف"), QStringLiteral("الكمية"),
            QStringLiteral("القيمة")};
}
/// The caption of the overall line.
inline QString supplierOverallCaption() {
    return QStringLiteral("المجموع");
}
/// The overall line under the table.
inline QString supplierOverallLine(const QString& caption, qint64 drugCount, const QString& quantity,
                                   const QString& value) {
    return QStringLiteral("%1: عدد الأصناف %2، الكمية %3، القيمة %4")
        .arg(caption, QString::number(drugCount), quantity, value);
}
inline QString saveAsCsvButton() {
    return QStringLiteral("حفظ كملف CSV...");
}
inline QString saveAsPdfButton() {
    return QStringLiteral("حفظ كملف PDF...");
}
inline QString closeButton() {
    return QStringLiteral("إغلاق");
}
inline QString savedIn(const QString& file) {
    return QStringLiteral("تم الحفظ في: %1").arg(file);
}
inline QString supplierCsvTitle() {
    return QStringLiteral("حفظ تقرير الموردين كملف CSV");
}
inline QString supplierPdfTitle() {
    return QStringLiteral("حفظ تقرير الموردين كملف PDF");
}
/// The PDF's date line: the date is embedded left to right so that its
/// hyphens keep the parts in order in a right-to-left line.
inline QString supplierPdfDate(const QString& date) {
    return QStringLiteral("التاريخ: \u202A%1\u202C").arg(date);
}
inline QString supplierPdfPageLine(int sheet, int sheets) {
    return QStringLiteral("صفحة %1 من %2").arg(QString::number(sheet), QString::number(sheets));
}

// ---------------------------------------------------------------------------
// Exports: the save dialogs of the exports and the columns of every page's export.

/// The file type the save dialogs offer.
inline QString csvFileFilter() {
    return QStringLiteral("CSV (*.csv)");
}
inline QString pdfFileFilter() {
    return QStringLiteral("PDF (*.pdf)");
}
inline QString pageCsvTitle() {
    return QStringLiteral("تصدير الصفحة");
}
inline QString bookCsvTitle() {
    return QStringLiteral("تصدير كل الصفحات");
}
inline QStringList bookCsvColumns() {
    return {QStringLiteral("الصفحة"),   QStringLiteral("السطر"),  QStringLiteral("الاسم"),
            QStringLiteral("الصلاحية"), QStringLiteral("الكمية"), QStringLiteral("السعر"),
            QStringLiteral("القيمة"),   QStringLiteral("الشركة"), QStringLiteral("الصيدلية")};
}

// ---------------------------------------------------------------------------
// Drug list update: replacing the drug database from a CSV list.

/// The file dialog that picks the list.
inline QString newDrugListTitle() {
    return QStringLiteral("قائمة الأدوية الجديدة");
}
/// Beside the progress of reading a long drug list.
inline QString readingDrugList() {
    return QStringLiteral("جار قراءة قائمة الأدوية وفحصها...");
}
/// Before the update replaces every drug: "current" is currentDrugs() or noCurrentDrugs().
/// "form" is drugListForm(): how the list was read.
inline QString drugUpdateQuestion(qint64 listDrugs, const QString& current, const QString& form) {
    return QStringLiteral("قائمة الأدوية الجديدة فيها %1، %2\n"
                          "قرئت القائمة هكذا: %3\n"
                          "التحديث يضع أدوية القائمة مكان كل أدوية القاعدة الحالية، "
                          "وتحفظ القاعدة الحالية نسخة احتياطية في المجلد Files/DBI.\n"
                          "هل تريد تحديث قاعدة الأدوية؟")
        .arg(countOfDrugs(listDrugs), current, form);
}
/// How a list was read: "encoding" as utf8Name(), "separator" as commaName().
inline QString drugListForm(const QString& encoding, const QString& separator) {
    return QStringLiteral("الترميز: %1، الفاصل: %2").arg(encoding, separator);
}
inline QString utf8Name() {
    return QStringLiteral("UTF-8");
}
inline QString utf16LEName() {
    return QStringLiteral("UTF-16 LE");
}
inline QString utf16BEName() {
    return QStringLiteral("UTF-16 BE");
}
inline QString windows1256Name() {
    return QStringLiteral("Windows-1256");
}
inline QString commaName() {
    return QStringLiteral("فاصلة");
}
inline QString semicolonName() {
    return QStringLiteral("فاصلة منقوطة");
}
inline QString tabName() {
    return QStringLiteral("جدولة (Tab)");
}
inline QString currentDrugs(qint64 drugs) {
    return QStringLiteral("وقاعدة الأدوية الحالية فيها %1.").arg(countOfDrugs(drugs));
}
inline QString noCurrentDrugs() {
    return QStringLiteral("ولا توجد قاعدة أدوية حالية.");
}
inline QString drugUpdateDone(qint64 drugs) {
    return QStringLiteral("تم تحديث قاعدة الأدوية: %1").arg(countOfDrugs(drugs));
}
/// The faults of a list follow this heading one per line, then the advice.
inline QString drugListFaultsHeading(const QString& list) {
    return QStringLiteral("لم يتم تحديث قاعدة الأدوية: في قائمة الأدوية\n%1\nأخطاء في الأسطر التالية:\n")
        .arg(list);
}
/// The faults of the list that are not shown.
inline QString drugListMoreFaults(qint64 faults) {
    return counted(faults, {QStringLiteral("وخطأ واحد آخر.\n"), QStringLiteral("وخطآن آخران.\n"),
                            QStringLiteral("و%1 أخطاء أخرى.\n"), QStringLiteral("و%1 خطأ آخر.\n"),
                            QStringLiteral("و%1 خطأ آخر.\n")});
}
inline QString drugListFaultsAdvice() {
    return QStringLiteral("أصلح هذه الأسطر ثم أعد المحاولة. قاعدة الأدوية الحالية لم تتغير.");
}
/// A list with a header and no drug.
inline QString drugListWithoutDrugs(const QString& list) {
    return QStringLiteral("لم يتم تحديث قاعدة الأدوية: قائمة الأدوية\n%1\nلا تحوي أي "
                          "دواء. قاعدة الأدوية الحالية لم تتغير.")
        .arg(list);
}

// ---------------------------------------------------------------------------
// Drug list faults: what is wrong in a CSV drug list, each shown after its
// line number by drugListLine().

inline QString drugListLine(qint64 line, const QString& fault) {
    return QStringLiteral("السطر %1: %2").arg(QString::number(line), fault);
}
inline QString drugListLineTooLong(int longestKilobytes) {
    return QStringLiteral("السطر أطول من %1 كيلوبايت: ليس سطرا من قائمة أدوية")
        .arg(QString::number(longestKilobytes));
}
inline QString quoteInPlainField() {
    return QStringLiteral("علامة تنصيص (\") داخل حقل غير محاط بعلامتي تنصيص");
}
inline QString quoteOpenAtEnd() {
    return QStringLiteral("علامة تنصيص (\") فتحت ولم تغلق حتى آخر الملف");
}
inline QString quoteOpenTooLong(int longestKilobytes) {
    return QStringLiteral("علامة تنصيص (\") فتحت ولم تغلق خلال %1 كيلوبايت")
        .arg(QString::number(longestKilobytes));
}
inline QString textAfterClosingQuote() {
    return QStringLiteral("نص بعد علامة التنصيص التي تغلق الحقل");
}
inline QString drugListTooLarge(int largestMegabytes) {
    return QStringLiteral("الملف أكبر من أن يكون قائمة أدوية (الحد %1 ميغابايت)")
        .arg(QString::number(largestMegabytes));
}
inline QString controlCharInColumn(const QString& column) {
    return QStringLiteral("النص في العمود %1 فيه حرف تحكم (سطر جديد أو جدولة أو غيرهما)").arg(column);
}
/// The character is named with its code point in hexadecimal, as U+0041.
inline QString charNotInCodePage(const QString& column, QChar character) {
    return QStringLiteral("النص في العمود %1 فيه الحرف \"%2\" (U+%3) الذي لا يحمله ترميز Windows-1256")
        .arg(column, QString(character),
             QString::number(character.unicode(), 16).toUpper().rightJustified(4, u'0'));
}
inline QString textTooLongInColumn(const QString& column, qint64 longest, qint64 length) {
    return QStringLiteral("النص في العمود %1 أطول من %2 (%3)")
        .arg(column, countOfCharacters(longest), countOfCharacters(length));
}
inline QString tooManyHeaderColumns(qint64 headerColumns, qint64 knownColumns) {
    return QStringLiteral("سطر العناوين فيه %1، وأعمدة قائمة الأدوية %2 فقط")
        .arg(countOfColumns(headerColumns), QString::number(knownColumns));
}
/// "known" lists the known columns.
inline QString unknownColumn(const QString& column, const QString& known) {
    return QStringLiteral("عمود غير معروف في سطر العناوين: %1. الأعمدة المعروفة: %2").arg(column, known);
}
inline QString repeatedColumn(const QString& column) {
    return QStringLiteral("العمود %1 مكرر في سطر العناوين").arg(column);
}
inline QString missingColumn(const QString& column) {
    return QStringLiteral("سطر العناوين ينقصه العمود %1").arg(column);
}
/// Said on the first drug beyond the most the database holds.
inline QString tooManyDrugs(qint64 most) {
    return QStringLiteral("القائمة فيها أكثر من %1، وهذا أول دواء زائد").arg(countOfDrugs(most));
}
inline QString wrongColumnCount(qint64 lineColumns, qint64 headerColumns) {
    return QStringLiteral("عدد الأعمدة %1 والمطلوب %2 كما في سطر العناوين")
        .arg(QString::number(lineColumns), QString::number(headerColumns));
}
/// "encoding" as utf8Name(): the one the list was read in.
inline QString textNotInEncoding(const QString& column, const QString& encoding) {
    return QStringLiteral("العمود %1 ليس نصا صحيحا بترميز %2").arg(column, encoding);
}
/// The price as written.
inline QString priceNotNumber(const QString& price) {
    return QStringLiteral("السعر %1 ليس رقما (مثال صحيح: 12.5)").arg(price);
}
inline QString tradeNameEmpty(const QString& column) {
    return QStringLiteral("الاسم التجاري (العمود %1) فارغ، وهو مطلوب لكل دواء").arg(column);
}
inline QString drugListWithoutHeader() {
    return QStringLiteral("الملف فارغ: لا سطر عناوين فيه");
}
inline QString drugListMissing() {
    return QStringLiteral("الملف غير موجود");
}

// ---------------------------------------------------------------------------
// Data tool: the command-line tool that builds and dumps the data files.

inline QString dataToolUsage() {
    return QStringLiteral(
        "الاستعمال:\n"
        "  ex-datatool build <drugs.csv> <DEB.Dll>     يبني قاعدة الأدوية من قائمة CSV\n"
        "  ex-datatool dump <DEB.Dll> <drugs.csv>      يكتب قاعدة الأدوية قائمة CSV\n"
        "  ex-datatool layout <drugs.csv> <Files>      ينشئ ما ينقص من ملفات المجلد Files\n");
}
/// After the faults it wrote: the faults it left out.
inline QString dataToolMoreFaults(qint64 faults) {
    return counted(faults, {QStringLiteral("... وخطأ واحد آخر لم يكتب هنا."),
                            QStringLiteral("... وخطآن آخران لم يكتبا هنا."),
                            QStringLiteral("... و%1 أخطاء أخرى لم تكتب هنا."),
                            QStringLiteral("... و%1 خطأ آخر لم يكتب هنا."),
                            QStringLiteral("... و%1 خطأ آخر لم يكتب هنا.")});
}
/// The last line of a list with faults.
inline QString dataToolFaults(qint64 faults) {
    return QStringLiteral("في القائمة %1: لم يكتب أي ملف.").arg(countOfFaults(faults));
}

// ---------------------------------------------------------------------------
// File faults: why a data file could not be read or saved. A reason is shown
// inside readFailure() or writeFailure().

/// A folder stands where the file belongs.
inline QString folderInTheWay() {
    return QStringLiteral("يوجد مجلد بهذا الاسم مكان الملف");
}
inline QString notRegularFile() {
    return QStringLiteral("ليس ملفا عاديا (جهاز أو أنبوب أو ما شابه في مكان الملف)");
}
inline QString fileOrFolderMissing() {
    return QStringLiteral("الملف أو مجلده غير موجود");
}
inline QString noFileAccess() {
    return QStringLiteral("لا توجد صلاحية للوصول إلى الملف أو إلى مجلده");
}
inline QString diskFull() {
    return QStringLiteral("لا يوجد مكان كاف على القرص");
}
inline QString diskReadOnly() {
    return QStringLiteral("القرص للقراءة فقط");
}
/// A symbolic link stands where a file is to be written.
inline QString linkInTheWay() {
    return QStringLiteral("في مكان الملف وصلة رمزية، والبرنامج لا يكتب هذا الملف من خلال وصلة");
}
/// The file's size in bytes, and the largest size of its kind.
inline QString fileTooLong(qint64 size, qint64 largest) {
    return QStringLiteral("الملف أطول مما يكون عليه ملف من هذا النوع (%1 بايت، والحد %2 بايت)")
        .arg(QString::number(size), QString::number(largest));
}
/// A folder on the way to a file could not be made.
inline QString folderNotMade() {
    return QStringLiteral("تعذر إنشاء المجلد");
}
/// What follows the last page of the report file could not be read.
inline QString reportTailUnreadable(const QString& reason) {
    return QStringLiteral("تعذرت قراءة ما بعد الصفحة الأخيرة من الملف: %1").arg(reason);
}
inline QString readFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذرت قراءة الملف:\n%1\n%2").arg(file, reason);
}
inline QString writeFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذر حفظ الملف:\n%1\n%2\nلم يتغير ما حفظ من قبل، وما زالت التعديلات في البرنامج. "
                          "أفرغ مكانا على القرص أو أصلح الصلاحيات ثم احفظ مرة أخرى.")
        .arg(file, reason);
}

// ---------------------------------------------------------------------------
// Backups: the report file's daily copy.

/// The file or folder at fault, and the reason.
inline QString backupFailure(const QString& file, const QString& reason) {
    return QStringLiteral("تعذر عمل النسخة الاحتياطية اليومية لملف التقرير:\n%1\n%2\n"
                          "لا توجد نسخة احتياطية لهذا اليوم بعد، وسيحاول البرنامج مرة "
                          "أخرى عند الحفظ التالي.")
        .arg(file, reason);
}
/// The copies that stay, one per line with their reasons.
inline QString oldBackupsKept(const QString& copies) {
    return QStringLiteral("تمت النسخة الاحتياطية اليومية، لكن تعذر حذف نسخ قديمة:\n%1").arg(copies);
}
inline QString backupFolderIsLink() {
    return QStringLiteral("مجلد النسخ الاحتياطية وصلة رمزية إلى مكان آخر، والبرنامج لا "
                          "يكتب النسخ إلا في المجلد نفسه");
}
inline QString fileInPlaceOfBackupFolder() {
    return QStringLiteral("يوجد ملف بهذا الاسم مكان مجلد النسخ الاحتياطية");
}
inline QString oddThingInPlaceOfBackup() {
    return QStringLiteral("في مكان نسخة اليوم شيء غير ملف عادي (وصلة أو مجلد أو غير "
                          "ذلك)، فتركه البرنامج كما هو");
}
inline QString backupFolderNotMade() {
    return QStringLiteral("تعذر إنشاء مجلد النسخ الاحتياطية");
}
/// The copy would leave no room to save the page, so the save goes first.
inline QString noRoomForBackup() {
    return QStringLiteral("لا يتسع القرص للنسخة الاحتياطية ولحفظ الصفحة معا، فقدم "
                          "البرنامج الحفظ. أفرغ مكانا على القرص");
}

// ---------------------------------------------------------------------------
// At the counter: answers asked again, short keys and the search dialog's
// keyboard use.

/// An answer refused while adding by hand, asked again: why, then the question.
inline QString answerRefused(const QString& why, const QString& question) {
    return why.trimmed() + QStringLiteral("\n\n") + question;
}
/// A typed answer with characters the report file cannot keep.
inline QString unstorableAnswer() {
    return QStringLiteral("في النص حروف لا يحفظها ملف التقرير. اكتبه بحروف عربية أو لاتينية فقط.");
}
/// A name or company edited to fewer than three letters.
inline QString cellTextTooShort() {
    return QStringLiteral("النص قصير جدا: اكتب ثلاثة حروف على الأقل. بقيت الخانة كما كانت.");
}

/// The search dialog's result columns: trade name, price, company.
inline QStringList searchResultColumns() {
    return {QStringLiteral("الاسم التجاري"), QStringLiteral("السعر"), QStringLiteral("الشركة")};
}
/// The search dialog's check box that keeps it open for the next drug.
inline QString addAndNext() {
    return QStringLiteral("إضافة ثم الدواء التالي");
}

/// The print server refused a job: its own words, embedded left to right
/// inside the brackets.
inline QString printServerRefused(const QString& serverWords) {
    return QStringLiteral("رفض خادم الطباعة طباعة الورقة (\u202A%1\u202C)").arg(serverWords);
}

// ---------------------------------------------------------------------------
// Returned-drugs sheets per supplier: the sheets, the window's buttons and the
// command line that writes them.

/// The group of rows that name no company.
inline QString supplierSheetNoCompany() {
    return QStringLiteral("بدون شركة");
}
/// The captions of the heading's pharmacy and date; the sheet sets a colon
/// and the value beside each.
inline QString supplierSheetPharmacyLabel() {
    return QStringLiteral("الصيدلية");
}
inline QString supplierSheetDateLabel() {
    return QStringLiteral("التاريخ");
}
/// The column titles, from the right.
inline QStringList supplierSheetColumns() {
    return {QStringLiteral("م"),      QStringLiteral("الصنف"), QStringLiteral("الصلاحية"),
            QStringLiteral("الكمية"), QStringLiteral("السعر"), QStringLiteral("القيمة"),
            QStringLiteral("الصفحة"), QStringLiteral("السطر")};
}
inline QString supplierSheetItemCount() {
    return QStringLiteral("عدد الأصناف");
}
inline QString supplierSheetTotalQuantity() {
    return QStringLiteral("إجمالي الكمية");
}
inline QString supplierSheetTotalValue() {
    return QStringLiteral("إجمالي القيمة");
}
/// "صفحة x من y" in the order an Arabic reader reads its words.
inline QStringList supplierSheetPageOf(int sheet, int sheets) {
    return {QStringLiteral("صفحة"), QString::number(sheet), QStringLiteral("من"), QString::number(sheets)};
}
inline QString supplierSheetPharmacist() {
    return QStringLiteral("الصيدلي");
}
inline QString supplierSheetRepresentative() {
    return QStringLiteral("مندوب الشركة");
}
/// The lines each signer fills in by hand.
inline QStringList supplierSheetSignatureLines() {
    return {QStringLiteral("الاسم"), QStringLiteral("التوقيع"), QStringLiteral("التاريخ")};
}
inline QString supplierSheetsDocumentTitle() {
    return QStringLiteral("أوراق الأدوية المرتجعة حسب الشركة");
}

inline QString supplierSheetsHint() {
    return QStringLiteral("لأوراق الإرجاع: حدد شركة أو أكثر في الجدول (دون تحديد: كل الشركات)");
}
inline QString supplierSheetsPrintButton() {
    return QStringLiteral("طباعة أوراق الإرجاع...");
}
inline QString supplierSheetsPreviewButton() {
    return QStringLiteral("معاينة أوراق الإرجاع");
}
inline QString supplierSheetsPdfButton() {
    return QStringLiteral("أوراق الإرجاع PDF...");
}
inline QString supplierSheetsPreviewTitle(int companies) {
    return QStringLiteral("معاينة أوراق الإرجاع: ") + countOfCompanies(companies);
}
inline QString supplierSheetsPdfQuestion(int companies) {
    return QStringLiteral("حفظ أوراق الإرجاع: ") + countOfCompanies(companies);
}
inline QString countOfSheetFiles(qint64 count) {
    return counted(count, {QStringLiteral("ملف واحد"), QStringLiteral("ملفان"), QStringLiteral("%1 ملفات"),
                           QStringLiteral("%1 ملفا"), QStringLiteral("%1 ملف")});
}
inline QString countOfItems(qint64 count) {
    return counted(count, {QStringLiteral("صنف واحد"), QStringLiteral("صنفان"), QStringLiteral("%1 أصناف"),
                           QStringLiteral("%1 صنفا"), QStringLiteral("%1 صنف")});
}
inline QString supplierSheetsPdfPerCompany() {
    return QStringLiteral("ملف لكل شركة");
}
inline QString supplierSheetsPdfOneFile() {
    return QStringLiteral("ملف واحد");
}
inline QString supplierSheetsFolderTitle() {
    return QStringLiteral("مجلد ملفات أوراق الإرجاع");
}
/// After PDF files were written, one a line.
inline QString supplierSheetsWritten(const QStringList& paths) {
    return QStringLiteral("تم حفظ ") + countOfSheetFiles(paths.size()) + QStringLiteral(":\n") +
           paths.join(u'\n');
}
/// A failure after some files were already written: they stay and are named.
inline QString supplierSheetsPartlyWritten(const QString& failure, const QStringList& written) {
    if (written.isEmpty())
        return failure + QStringLiteral("\nلم يحفظ أي ملف.");
    return failure + QStringLiteral("\nحفظ قبل الخطأ ") + countOfSheetFiles(written.size()) +
           QStringLiteral(":\n") + written.join(u'\n');
}

/// Command line: ex-report --data DIR --supplier-sheets OUTDIR [--company NAME]...
inline QString supplierSheetsUsage() {
    return QStringLiteral("الاستعمال:\n  ex-report --data مجلد_البيانات --supplier-sheets مجلد_الملفات "
                          "[--company اسم_الشركة]...");
}
inline QString supplierSheetsOptionWithoutValue(const QString& option) {
    return QStringLiteral("بعد %1 يجب ذكر قيمة.").arg(option);
}
inline QString supplierSheetsUnknownOption(const QString& option) {
    return QStringLiteral("خيار غير معروف: %1").arg(option);
}
inline QString supplierSheetsNoDataFolder() {
    return QStringLiteral("اذكر مجلد البيانات بالخيار --data.");
}
inline QString supplierSheetsNotDataFolder(const QString& folder) {
    return QStringLiteral("المجلد \"%1\" ليس مجلد بيانات البرنامج: لا يوجد فيه Files/1.ver.").arg(folder);
}
inline QString supplierSheetsNoOutputFolder(const QString& folder) {
    return QStringLiteral("مجلد الملفات \"%1\" غير موجود أو ليس مجلدا؛ أنشئه أولا.").arg(folder);
}
inline QString supplierSheetsOutputIsDataFolder() {
    return QStringLiteral("لا تكتب أوراق الإرجاع داخل مجلد البيانات Files؛ اختر مجلدا آخر.");
}
inline QString supplierSheetsUnknownCompanies(const QStringList& names, const QStringList& known) {
    return QStringLiteral("لا توجد في الدفتر شركة بهذا الاسم: %1\nالشركات الموجودة: %2")
        .arg(names.join(QStringLiteral("، ")), known.join(QStringLiteral("، ")));
}
inline QString supplierSheetsEmptyBook() {
    return QStringLiteral("لا توجد في الدفتر أصناف؛ لم يكتب أي ملف.");
}

// ---------------------------------------------------------------------------
// The record of returns handed over and credited (Files/returns.db).

inline QString returnsRecordCannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("تعذر فتح سجل المرتجعات \"%1\": %2\n"
                          "الدفتر يعمل كما هو، لكن لا يسجل تسليم ولا تسوية حتى يحل ذلك.")
        .arg(path, reason);
}
inline QString returnsRecordDamaged(const QString& path) {
    return QStringLiteral("سجل المرتجعات \"%1\" تالف أو ليس من ملفات البرنامج، فلم يفتح ولم يغير.\n"
                          "الدفتر يعمل كما هو. يمكن استرجاع نسخة يومية من السجل من المجلد Files/Backup "
                          "(returns-السنة-الشهر-اليوم.db).")
        .arg(path);
}
inline QString returnsRecordNewer(const QString& path) {
    return QStringLiteral("سجل المرتجعات \"%1\" كتبته نسخة أحدث من البرنامج، فلم يفتح ولم يغير.\n"
                          "الدفتر يعمل كما هو؛ للتسليم والتسوية استعمل النسخة الأحدث.")
        .arg(path);
}
inline QString returnsRecordWriteFailed(const QString& path, const QString& reason) {
    return QStringLiteral("لم يحفظ التغيير في سجل المرتجعات \"%1\": %2\nبقي السجل كما كان قبله.")
        .arg(path, reason);
}
inline QString returnsRecordUnknownReturn(qint64 id) {
    return QStringLiteral("لا يوجد في سجل المرتجعات مرتجع رقم %1؛ لم يتغير السجل.").arg(id);
}
/// The states of a row of the book and of a return.
inline QString returnWaiting() {
    return QStringLiteral("بانتظار التسليم");
}
inline QString returnHandedOver() {
    return QStringLiteral("سلمت للمندوب");
}
inline QString returnCredited() {
    return QStringLiteral("تمت التسوية");
}
/// The columns of the CSV export of the returns.
inline QStringList returnsCsvColumns() {
    return {QStringLiteral("رقم المرتجع"),   QStringLiteral("الشركة"),
            QStringLiteral("تاريخ التسليم"), QStringLiteral("عدد الأصناف"),
            QStringLiteral("الكمية"),        QStringLiteral("قيمة الورقة"),
            QStringLiteral("الحالة"),        QStringLiteral("رقم إشعار الخصم"),
            QStringLiteral("تاريخ التسوية"), QStringLiteral("مبلغ التسوية"),
            QStringLiteral("الفرق")};
}

inline QString returnsNothingWaiting(const QString& company) {
    return QStringLiteral("لا توجد أصناف بانتظار التسليم لشركة %1؛ لم يسجل شيء.").arg(company);
}
inline QString returnCannotCancelCredited(qint64 id) {
    return QStringLiteral("المرتجع رقم %1 تمت تسويته؛ لا يلغى تسليمه. لم يتغير شيء.").arg(id);
}
inline QString returnCancelButton() {
    return QStringLiteral("إلغاء التسليم...");
}
/// Asked before a hand-over is taken back. No, the default, keeps it.
inline QString returnCancelQuestion(qint64 id, const QString& company, int count, const QString& value) {
    return QStringLiteral("إلغاء تسليم المرتجع رقم %1 (%2): %3 بقيمة %4؟\n"
                          "تعود أصنافه إلى \"بانتظار التسليم\".")
        .arg(QString::number(id), company, countOfItems(count), value);
}
inline QString returnCancelledDone(qint64 id) {
    return QStringLiteral("ألغي تسليم المرتجع رقم %1؛ عادت أصنافه إلى الانتظار.").arg(id);
}
/// Asked before the credit of a credited return is corrected. No, the default, keeps it.
inline QString returnCorrectCreditQuestion(qint64 id, const QString& number) {
    return QStringLiteral("المرتجع رقم %1 تمت تسويته بإشعار الخصم %2.\nهل تريد تصحيح التسوية؟")
        .arg(QString::number(id), number);
}
inline QString returnsWindowTitle() {
    return QStringLiteral("المرتجعات والتسويات");
}
inline QString returnsButton() {
    return QStringLiteral("المرتجعات والتسويات...");
}
inline QString returnsCompaniesHeading() {
    return QStringLiteral("حالة كل شركة (اختر شركة ثم \"سلمت للمندوب\"):");
}
inline QString returnsListHeading() {
    return QStringLiteral("المرتجعات المسجلة (اختر مرتجعا ثم \"تمت التسوية\" أو \"إلغاء التسليم\"):");
}
inline QStringList returnsCompanyColumns() {
    return {QStringLiteral("الشركة"),
            QStringLiteral("بانتظار التسليم: عدد"),
            QStringLiteral("بانتظار التسليم: قيمة"),
            QStringLiteral("سلمت للمندوب: عدد"),
            QStringLiteral("سلمت للمندوب: قيمة"),
            QStringLiteral("تمت التسوية: عدد"),
            QStringLiteral("تمت التسوية: قيمة")};
}
inline QString returnHandOverButton() {
    return QStringLiteral("سلمت للمندوب...");
}
inline QString returnCreditButton() {
    return QStringLiteral("تمت التسوية...");
}
inline QString returnChooseCompany() {
    return QStringLiteral("اختر شركة في جدول الشركات أولا.");
}
inline QString returnChooseReturn() {
    return QStringLiteral("اختر مرتجعا في جدول المرتجعات أولا.");
}
inline QString returnHandOverPrompt(const QString& company, int count, const QString& value) {
    return QStringLiteral("تسليم ورقة %1 للمندوب: %2 بقيمة %3.\nتاريخ التسليم (السنة-الشهر-اليوم):")
        .arg(company, countOfItems(count), value);
}
inline QString returnHandedOverDone(qint64 id, int count, const QString& value) {
    return QStringLiteral("سجل المرتجع رقم %1: %2 بقيمة %3، سلمت للمندوب.")
        .arg(QString::number(id), countOfItems(count), value);
}
inline QString returnCreditNumberPrompt(qint64 id, const QString& company) {
    return QStringLiteral("تسوية المرتجع رقم %1 (%2)\nرقم إشعار الخصم:").arg(id).arg(company);
}
inline QString returnCreditDatePrompt() {
    return QStringLiteral("تاريخ التسوية (السنة-الشهر-اليوم):");
}
inline QString returnCreditAmountPrompt(const QString& sheetValue) {
    return QStringLiteral("مبلغ التسوية (قيمة الورقة %1):").arg(sheetValue);
}
inline QString returnBadDate(const QString& typed) {
    return QStringLiteral("التاريخ \"%1\" غير صحيح؛ اكتبه هكذا: 2024-03-09 أو 9/3/2024.").arg(typed);
}
inline QString returnBadAmount(const QString& typed) {
    return QStringLiteral("المبلغ \"%1\" ليس رقما؛ اكتبه بالأرقام والنقطة العشرية، دون فواصل (مثال: 1250.5).")
        .arg(typed);
}
inline QString returnCreditedDone(qint64 id, const QString& amount, const QString& difference) {
    return QStringLiteral("سجلت تسوية المرتجع رقم %1 بمبلغ %2؛ الفرق عن قيمة الورقة: %3.")
        .arg(id)
        .arg(amount, difference);
}
inline QString returnsCsvTitle() {
    return QStringLiteral("حفظ المرتجعات كملف CSV");
}

inline QString returnWaitingSheetButton() {
    return QStringLiteral("ورقة الأصناف المنتظرة PDF...");
}

// ---------------------------------------------------------------------------
// Unsaved work kept against a kill or a power cut, and the program's own files.

/// At start: the recovery file holds work on page `page` that was never saved.
/// Yes, the default, restores it as unsaved work of that page.
inline QString restoreUnsavedWork(int page) {
    return QStringLiteral("وُجد عمل لم يُحفظ في الصفحة %1 (أُغلق البرنامج قبل الحفظ).\n\n"
                          "هل تريد استعادته؟\n"
                          "نعم: تظهر الصفحة بهذا العمل، ثم احفظها.\n"
                          "لا: يُحذف هذا العمل وتبقى الصفحة كما حُفظت.")
        .arg(page);
}

/// The recovery file cannot be used: `path` is the file.
inline QString recoveryFileDamaged(const QString& path) {
    return QStringLiteral("ملف العمل غير المحفوظ تالف أو ليس من هذا البرنامج، فلا يمكن استعادة ما فيه:\n%1\n"
                          "الدفتر المحفوظ لم يتغير.")
        .arg(path);
}

/// The recovery file could not be written after a change: `error` says why.
/// Told once a run.
inline QString recoveryNotWritten(const QString& error) {
    return QStringLiteral("لا يمكن حفظ نسخة احتياطية من العمل غير المحفوظ:\n%1\n\n"
                          "العمل ما زال في النافذة، لكنه يضيع إذا أُغلق البرنامج أو انقطعت الكهرباء قبل "
                          "الحفظ. احفظ الصفحة الآن.")
        .arg(error);
}

/// The recovery file could not be removed after a save or a discard.
inline QString recoveryNotRemoved(const QString& path) {
    return QStringLiteral("لا يمكن حذف ملف العمل غير المحفوظ:\n%1\n"
                          "قد يعرض البرنامج استعادته عند فتحه القادم؛ اختر عندها \"لا\".")
        .arg(path);
}

/// An export was pointed at one of the program's own files: `path` is the file.
inline QString exportToOwnFile(const QString& path) {
    return QStringLiteral("لا يمكن الحفظ في هذا الملف، فهو من ملفات البرنامج نفسه:\n%1\n"
                          "اختر اسما آخر أو مجلدا آخر.")
        .arg(path);
}

/// The drug database update finds too little room: `folder` is the database's
/// folder, `needed` and `available` bytes.
inline QString noRoomForDrugUpdate(const QString& folder, qint64 needed, qint64 available) {
    const auto megabytes = [](qint64 bytes) {
        return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
    };
    return QStringLiteral("لا توجد مساحة كافية على القرص لتحديث قاعدة الأدوية في:\n%1\n"
                          "يحتاج التحديث %2 ميجابايت (نسخة من القاعدة القديمة والقاعدة الجديدة)، والمتاح %3 "
                          "ميجابايت.\nلم يتغير شيء. أفرغ بعض المساحة ثم حاول من جديد.")
        .arg(folder, megabytes(needed), megabytes(available));
}

/// A line of the drug list with a price of 0 or below, or one too small to
/// keep: `price` is the quoted text.
inline QString drugListPriceNotPositive(const QString& price) {
    return QStringLiteral("السعر %1 ليس سعرا صحيحا: يجب أن يكون أكبر من صفر").arg(price);
}

/// The reason when the drug list is a pipe, a device or another thing that is
/// no regular file; the message names the file before it.
inline QString drugListNotAFile() {
    return QStringLiteral("ليس ملفا عاديا (أنبوب أو جهاز أو شيء آخر)، فلا يمكن قراءته كقائمة أدوية");
}

} // namespace Texts
