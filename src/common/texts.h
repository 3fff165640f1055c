#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// Every text the program shows the user, in one place: messages, prompts,
/// captions, menu items, the printed sheets and the column titles of the files
/// it exports. A change of wording or a translation touches this file.
namespace Texts {

/// The title that message and input boxes show. The main window's caption is
/// its own; no other window title gets this name appended.
inline QString applicationTitle() {
    return QStringLiteral("Kestor Ex-Report");
}
/// The main window's caption: "%1" is the version, "%2" the data's version.
inline QString mainWindowCaption() {
    return QStringLiteral("Kestor Ex-Report  %1    IV =  %2");
}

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

/// The lock against a second copy was written on another computer (a shared
/// data folder): "%1" is that computer ("الجهاز \"PC2\"" or otherComputer()),
/// "%2" the lock file. Yes, the safe answer, is the default and ends the
/// program here; No takes the lock.
inline QString lockedByOtherComputer() {
    return QStringLiteral("ملفات البيانات محجوزة للبرنامج على %1، كما يقول ملف القفل:\n%2\n"
                          "لا يمكن من هنا معرفة هل ما زال البرنامج مفتوحا هناك، وفتحه على جهازين معا "
                          "يضيع ما يحفظه أحدهما.\n\n"
                          "هل البرنامج ما زال مفتوحا على %1؟\n"
                          "نعم، أو لا أعرف: يغلق البرنامج هنا ولا يغير شيئا.\n"
                          "لا، هو مغلق هناك: يفتح البرنامج هنا ويحجز الملفات لهذا الجهاز.");
}
/// "%1" is the computer's name.
inline QString namedComputer() {
    return QStringLiteral("الجهاز \"%1\"");
}
inline QString otherComputer() {
    return QStringLiteral("جهاز آخر");
}

/// The other computer took the lock again while this one tried to take it
/// over: "%1" is that computer, "%2" the lock file.
inline QString lockedByOtherComputerStill() {
    return QStringLiteral("البرنامج مفتوح الآن على %1، كما يقول ملف القفل:\n%2\n"
                          "أغلقه هناك ثم افتح البرنامج من جديد.");
}

/// A copy that is gone left its lock, and this user cannot remove it: "%1"
/// is the lock file, "%2" the system's reason.
inline QString staleLockStuck() {
    return QStringLiteral("لا توجد نسخة أخرى من البرنامج مفتوحة، لكن نسخة أغلقت فجأة تركت ملف القفل:\n%1\n"
                          "ولا يمكن حذفه (%2).\n"
                          "احذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير الجهاز) ثم افتح البرنامج من جديد.");
}

/// The lock file cannot be read, so whether another copy is open is not
/// known: "%1" is the lock file, "%2" the system's reason.
inline QString unreadableLock() {
    return QStringLiteral("لا يمكن قراءة ملف القفل:\n%1\n(%2)\n"
                          "لذلك لا يعرف البرنامج هل نسخة أخرى منه مفتوحة على نفس الملفات.\n"
                          "إذا لم تكن هناك نسخة مفتوحة، فاحذف هذا الملف (قد يحتاج حذفه إلى صلاحية مدير "
                          "الجهاز) ثم افتح البرنامج من جديد.");
}

/// A folder or another thing that is no regular file has the lock file's
/// name: "%1" is the lock file.
inline QString lockNotAFile() {
    return QStringLiteral("في مكان ملف القفل:\n%1\n"
                          "مجلد أو شيء آخر ليس ملفا عاديا، فلا يستطيع البرنامج منع فتح نسختين منه على نفس "
                          "الملفات.\nاحذفه أو انقله من مكانه ثم افتح البرنامج من جديد.");
}

/// The community button: its caption and the address it shows.
inline QString communityCaption() {
    return QStringLiteral("مجتمع صيادلة التقارير");
}
inline QString communityAddress() {
    return QStringLiteral("https://community.ex-report.org/pharmacists");
}

/// The main window: buttons, labels and menus.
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
inline QString arrangeMenu() {
    return QStringLiteral("ترتيب");
}
inline QString arrangeByTradeName() {
    return QStringLiteral("خسب الاسم التجاري");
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
inline QString pageCsvTitle() {
    return QStringLiteral("تصدير الصفحة");
}
inline QString bookCsvMenuItem() {
    return QStringLiteral("تصدير كل الصفحات إلى ملف CSV");
}
inline QString bookCsvTitle() {
    return QStringLiteral("تصدير كل الصفحات");
}
inline QString updateDrugsMenuItem() {
    return QStringLiteral("تحديث قاعدة الأدوية من ملف CSV");
}
inline QString newDrugListTitle() {
    return QStringLiteral("قائمة الأدوية الجديدة");
}

/// "%1" is the page number.
inline QString previewTitle() {
    return QStringLiteral("معاينة الصفحة %1");
}

/// The printer choice window and printing.
inline QString choosePrinterTitle() {
    return QStringLiteral("اختر الطابعة التي ستستخدمها");
}
inline QString printDocumentTitle() {
    return QStringLiteral("تقرير ادوية مرتجعة");
}

/// "%1" is the printing service's own description.
inline QString printFailure() {
    return QStringLiteral("تعذرت الطباعة:\n%1");
}
inline QString noPrinterInstalled() {
    return QStringLiteral("لا توجد طابعة مثبتة");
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

/// "%1" is the print server's reason.
inline QString printerPaused() {
    return QStringLiteral("الطابعة متوقفة، وستخرج الورقة حين تعود للعمل:\n%1");
}

/// "%1" is the file, "%2" the reason.
inline QString pdfSaveFailure() {
    return QStringLiteral("تعذر حفظ ملف PDF:\n%1\n%2");
}

/// The line under the main window's grid.
inline QString pageTotalsLine() {
    return QStringLiteral("عدد الأصناف: %1    الكمية: %2    القيمة: %3");
}

/// The drug database update.
inline QString drugListFaultsHeading() {
    return QStringLiteral("لم يتم تحديث قاعدة الأدوية: في قائمة الأدوية\n%1\nأخطاء في الأسطر التالية:\n");
}
inline QString drugListMoreFaults() {
    return QStringLiteral("و%1 أخطاء أخرى.\n");
}
inline QString drugListFaultsAdvice() {
    return QStringLiteral("أصلح هذه الأسطر ثم أعد المحاولة. قاعدة الأدوية الحالية لم تتغير.");
}
inline QString drugUpdateDone() {
    return QStringLiteral("تم تحديث قاعدة الأدوية: %1 دواء");
}
/// Beside the progress of reading a long drug list.
inline QString readingDrugList() {
    return QStringLiteral("جار قراءة قائمة الأدوية وفحصها...");
}
/// Before the update replaces every drug: "%1" is the drugs of the new list,
/// "%2" currentDrugs() or noCurrentDrugs().
inline QString drugUpdateQuestion() {
    return QStringLiteral("قائمة الأدوية الجديدة فيها %1 دواء، %2\n"
                          "التحديث يضع أدوية القائمة مكان كل أدوية القاعدة الحالية، "
                          "وتحفظ القاعدة الحالية نسخة احتياطية في المجلد Files/DBI.\n"
                          "هل تريد تحديث قاعدة الأدوية؟");
}
/// "%1" is the drugs of the current database.
inline QString currentDrugs() {
    return QStringLiteral("وقاعدة الأدوية الحالية فيها %1 دواء.");
}
inline QString noCurrentDrugs() {
    return QStringLiteral("ولا توجد قاعدة أدوية حالية.");
}

/// The supplier report window.
inline QString supplierOverallLine() {
    return QStringLiteral("%1: عدد الأصناف %2، الكمية %3، القيمة %4");
}
inline QString supplierHeading() {
    return QStringLiteral("الأدوية المرتجعة في كل صفحات التقرير حسب الشركة: %1 شركة");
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
inline QString savedIn() {
    return QStringLiteral("تم الحفظ في: %1");
}
inline QString supplierCsvTitle() {
    return QStringLiteral("حفظ تقرير الموردين كملف CSV");
}
inline QString supplierPdfTitle() {
    return QStringLiteral("حفظ تقرير الموردين كملف PDF");
}

/// The drug search dialog.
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

/// The printer list's entry when no printer is installed.
inline QString noPrinterEntry() {
    return QStringLiteral("(No Printer Installed)");
}

/// A chosen printer that cannot be made current.
inline QString printerUnusable() {
    return QStringLiteral("لا يمكن استعمال هذه الطابعة");
}

/// The title of the search help picture.
inline QString starSearchTitle() {
    return QStringLiteral("كيف تبحث عن الدواء");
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
    // The path is embedded left to right, so its slashes stay where they belong
    // (Qt draws no directional isolates, so an embedding it is).
    return QStringLiteral("مجلد البيانات: \u202A%1\u202C").arg(folder);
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

/// OK in the search dialog on a database record without a trade name.
inline QString drugWithoutName() {
    return QStringLiteral("هذا السجل في قاعدة الأدوية بلا اسم تجاري، فلا يمكن إضافته إلى التقرير.\n"
                          "اختر دواء له اسم.");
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
/// "%1" is the file's size in bytes, "%2" the largest size of its kind.
inline QString fileTooLong() {
    return QStringLiteral("الملف أطول مما يكون عليه ملف من هذا النوع (%1 بايت، والحد %2 بايت)");
}
/// A folder on the way to a file could not be made.
inline QString folderNotMade() {
    return QStringLiteral("تعذر إنشاء المجلد");
}
/// What follows the last page of the report file could not be read: "%1" is the reason.
inline QString reportTailUnreadable() {
    return QStringLiteral("تعذرت قراءة ما بعد الصفحة الأخيرة من الملف: %1");
}
/// "%1" is the file, "%2" the reason.
inline QString readFailure() {
    return QStringLiteral("تعذرت قراءة الملف:\n%1\n%2");
}
/// "%1" is the file, "%2" the reason.
inline QString writeFailure() {
    return QStringLiteral("تعذر حفظ الملف:\n%1\n%2\nلم يتغير ما حفظ من قبل، وما زالت التعديلات في البرنامج. "
                          "أفرغ مكانا على القرص أو أصلح الصلاحيات ثم احفظ مرة أخرى.");
}

// ---------------------------------------------------------------------------
// The data folder chosen at start.

/// The --data option without a folder after it.
inline QString dataOptionWithoutFolder() {
    return QStringLiteral("بعد --data يجب ذكر مجلد البيانات، مثل:\n--data D:\\Pharmacy");
}
/// The system names no folder for the user's data.
inline QString noUserDataFolder() {
    return QStringLiteral("لا يعرف النظام مجلدا لبيانات المستخدم؛ اذكر مجلد البيانات بالخيار --data");
}

// ---------------------------------------------------------------------------
// Backups: the report file's daily copy.

/// "%1" is the file or folder at fault, "%2" the reason.
inline QString backupFailure() {
    return QStringLiteral("تعذر عمل النسخة الاحتياطية اليومية لملف التقرير:\n%1\n%2\n"
                          "لا توجد نسخة احتياطية لهذا اليوم بعد، وسيحاول البرنامج مرة "
                          "أخرى عند الحفظ التالي.");
}
/// "%1" is the copies that stay, one per line with their reasons.
inline QString oldBackupsKept() {
    return QStringLiteral("تمت النسخة الاحتياطية اليومية، لكن تعذر حذف نسخ قديمة:\n%1");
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
// Drug list import: faults of a CSV drug list, each shown after its line
// number by drugListLine().

/// "%1" is the line number, "%2" the fault.
inline QString drugListLine() {
    return QStringLiteral("السطر %1: %2");
}
/// "%1" is the longest line in kilobytes.
inline QString drugListLineTooLong() {
    return QStringLiteral("السطر أطول من %1 كيلوبايت: ليس سطرا من قائمة أدوية");
}
inline QString quoteInPlainField() {
    return QStringLiteral("علامة تنصيص (\") داخل حقل غير محاط بعلامتي تنصيص");
}
inline QString quoteOpenAtEnd() {
    return QStringLiteral("علامة تنصيص (\") فتحت ولم تغلق حتى آخر الملف");
}
/// "%1" is the longest line in kilobytes.
inline QString quoteOpenTooLong() {
    return QStringLiteral("علامة تنصيص (\") فتحت ولم تغلق خلال %1 كيلوبايت");
}
inline QString textAfterClosingQuote() {
    return QStringLiteral("نص بعد علامة التنصيص التي تغلق الحقل");
}
/// "%1" is the largest list in megabytes.
inline QString drugListTooLarge() {
    return QStringLiteral("الملف أكبر من أن يكون قائمة أدوية (الحد %1 ميغابايت)");
}
/// "%1" is the column.
inline QString controlCharInColumn() {
    return QStringLiteral("النص في العمود %1 فيه حرف تحكم (سطر جديد أو جدولة أو غيرهما)");
}
/// "%1" is the column, "%2" the character, "%3" its code point in hexadecimal.
inline QString charNotInCodePage() {
    return QStringLiteral("النص في العمود %1 فيه الحرف \"%2\" (U+%3) الذي لا يحمله ترميز Windows-1256");
}
/// "%1" is the column, "%2" the longest text, "%3" the text's length.
inline QString textTooLongInColumn() {
    return QStringLiteral("النص في العمود %1 أطول من %2 حرفا (%3 حرفا)");
}
/// "%1" is the header's columns, "%2" the known columns.
inline QString tooManyHeaderColumns() {
    return QStringLiteral("سطر العناوين فيه %1 عمودا، وأعمدة قائمة الأدوية %2 فقط");
}
/// "%1" is the column, "%2" the known columns.
inline QString unknownColumn() {
    return QStringLiteral("عمود غير معروف في سطر العناوين: %1. الأعمدة المعروفة: %2");
}
/// "%1" is the column.
inline QString repeatedColumn() {
    return QStringLiteral("العمود %1 مكرر في سطر العناوين");
}
/// "%1" is the column.
inline QString missingColumn() {
    return QStringLiteral("سطر العناوين ينقصه العمود %1");
}
/// "%1" is the most drugs the database holds.
inline QString tooManyDrugs() {
    return QStringLiteral("القائمة فيها أكثر من %1 دواء، وهذا أول دواء زائد");
}
/// "%1" is the line's columns, "%2" the header's.
inline QString wrongColumnCount() {
    return QStringLiteral("عدد الأعمدة %1 والمطلوب %2 كما في سطر العناوين");
}
/// "%1" is the column.
inline QString notUtf8() {
    return QStringLiteral("العمود %1 ليس نصا صحيحا بترميز UTF-8");
}
/// "%1" is the price as written.
inline QString priceNotNumber() {
    return QStringLiteral("السعر %1 ليس رقما (مثال صحيح: 12.5)");
}
/// "%1" is the trade name's column.
inline QString tradeNameEmpty() {
    return QStringLiteral("الاسم التجاري (العمود %1) فارغ، وهو مطلوب لكل دواء");
}
inline QString drugListWithoutHeader() {
    return QStringLiteral("الملف فارغ: لا سطر عناوين فيه");
}
inline QString drugListMissing() {
    return QStringLiteral("الملف غير موجود");
}
/// A list with a header and no drug: "%1" is the list.
inline QString drugListWithoutDrugs() {
    return QStringLiteral("لم يتم تحديث قاعدة الأدوية: قائمة الأدوية\n%1\nلا تحوي أي "
                          "دواء. قاعدة الأدوية الحالية لم تتغير.");
}

// ---------------------------------------------------------------------------
// Search help: the window and its picture.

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
/// The small line in the sheet's corner: "%1" is the telephone number.
inline QString sheetCredit() {
    return QStringLiteral("Kestor Reports %1");
}
/// A print job refused where the system's spooler prints.
inline QString printerUnavailable() {
    return QStringLiteral("الطابعة غير متاحة");
}

// ---------------------------------------------------------------------------
// Supplier report: its table, CSV file and PDF sheets.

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
/// The PDF's date line: "%1" is the date, embedded left to right so that its
/// hyphens keep the parts in order in a right-to-left line.
inline QString supplierPdfDate() {
    return QStringLiteral("التاريخ: \u202A%1\u202C");
}
/// "%1" is the sheet, "%2" the sheets.
inline QString supplierPdfPageLine() {
    return QStringLiteral("صفحة %1 من %2");
}

// ---------------------------------------------------------------------------
// CSV: the column titles of the export of every page.

inline QStringList bookCsvColumns() {
    return {QStringLiteral("الصفحة"),   QStringLiteral("السطر"),  QStringLiteral("الاسم"),
            QStringLiteral("الصلاحية"), QStringLiteral("الكمية"), QStringLiteral("السعر"),
            QStringLiteral("القيمة"),   QStringLiteral("الشركة"), QStringLiteral("الصيدلية")};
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
