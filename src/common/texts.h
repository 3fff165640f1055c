#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

/// Every text the program shows the user, in one place: messages, prompts,
/// captions, menu items, the printed sheets and the column titles of the files
/// it exports. A change of wording or a translation touches texts.cpp, which
/// holds the texts themselves; this header only names them.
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
QString counted(qint64 count, const CountForms& forms);
QString countOfDrugs(qint64 count);
QString countOfFaults(qint64 count);
QString countOfCompanies(qint64 count);
QString countOfColumns(qint64 count);
QString countOfCharacters(qint64 count);

// ---------------------------------------------------------------------------
// The application: its title and the main window's caption.

/// The title that message and input boxes show. The main window's caption is
/// its own; no other window title gets this name appended.
QString applicationTitle();
/// The main window's caption with the program's and the data's versions.
QString mainWindowCaption(const QString& version, const QString& dataVersion);

// ---------------------------------------------------------------------------
// Start-up and the data folder.

QString incompatibleData();

/// The --data option without a folder after it.
QString dataOptionWithoutFolder();
/// The system names no folder for the user's data.
QString noUserDataFolder();

/// The data folder chosen last time is gone or holds no book now.
QString rememberedFolderUnavailable(const QString& remembered, const QString& instead);

/// A data folder without the marker: lay out the sample there?
QString offerSampleLayout(const QString& folder);

/// No installed sample to lay out a new data folder from.
QString noSampleData(const QString& folder);

/// The menu command that opens another data folder, and its folder dialog.
QString openOtherDataFolder();
QString chooseDataFolder();
/// The chosen folder could not be written into the settings.
QString cannotRememberDataFolder(const QString& folder);
/// The user's settings file could not be written (its folder could not be
/// made, or the setting's name is not one of the program's).
QString settingsNotWritten(const QString& file);
/// The program could not be started again on the chosen folder.
QString cannotOpenDataFolder(const QString& folder);

// ---------------------------------------------------------------------------
// Start-up: the lock against a second copy on the same data folder.

/// Another copy of the program already works on the same data folder.
QString alreadyRunning();

/// The lock against a second copy was written on another computer (a shared
/// data folder): the computer is namedComputer() or otherComputer(). Yes, the
/// safe answer, is the default and ends the program here; No takes the lock.
QString lockedByOtherComputer(const QString& computer, const QString& lockFile);
QString namedComputer(const QString& name);
QString otherComputer();

/// The other computer took the lock again while this one tried to take it over.
QString lockedByOtherComputerStill(const QString& computer, const QString& lockFile);

/// A copy that is gone left its lock, and this user cannot remove it.
QString staleLockStuck(const QString& lockFile, const QString& reason);

/// The lock file cannot be read, so whether another copy is open is not known.
QString unreadableLock(const QString& lockFile, const QString& reason);

/// A folder or another thing that is no regular file has the lock file's name.
QString lockNotAFile(const QString& lockFile);

/// The lock file has other names (a hard link to another file): taking it
/// would write over that file.
QString lockHasOtherNames(const QString& lockFile);

/// While the program runs, the lock file's name no longer leads to the lock
/// this copy holds and it cannot be taken again: saving stops until the user
/// has closed the other copy.
QString lockLost(const QString& lockFile);

// ---------------------------------------------------------------------------
// Main window: buttons, labels, the grid's column titles and the status lines.

QString addDrugCaption();
QString newPageCaption();
QString deleteDrugCaption();
QString byHandCaption();
QString fromDatabaseCaption();
QString printCaption();
QString saveReportCaption();
QString pharmacyNameCaption();

/// The community button: its caption and the address it shows.
QString communityCaption();
QString communityAddress();

/// The report grid's column titles.
QString gridNameColumn();
QString gridExpireColumn();
QString gridQuantityColumn();
QString gridPriceColumn();
QString gridCompanyColumn();

/// The line under the grid: the rows with a drug, their quantity and value.
QString pageTotalsLine(qint64 drugCount, const QString& quantity, const QString& value);

/// The status line: which data folder is in use.
QString dataFolderInUse(const QString& folder);

// ---------------------------------------------------------------------------
// Main window: menus.

QString arrangeMenu();
QString arrangeByTradeName();
QString arrangeByCompany();
QString arrangeByPrice();
QString arrangeByQuantity();
QString arrangeByExpire();
QString pageMenu();
QString previewMenuItem();
QString pagePdfMenuItem();
QString previousPageMenuItem();
QString nextPageMenuItem();
QString newPageMenuItem();
QString addFromDatabaseMenuItem();
QString addByHandMenuItem();
QString editCellMenuItem();
QString toolsMenu();
QString supplierReportTitle();
QString pageCsvMenuItem();
QString bookCsvMenuItem();
QString updateDrugsMenuItem();

/// The print preview window of a page.
QString previewTitle(int page);

/// The Help menu and its item that shows the About box.
QString helpMenu();
QString aboutMenuItem();
/// The About box: the copyright line is embedded left to right so that its
/// sign, year and name keep their order, in a line that a right-to-left mark
/// keeps right-aligned like the Arabic lines above it.
QString aboutProgram(const QString& version, const QString& copyright);

// ---------------------------------------------------------------------------
// Main window: questions and messages of its commands.

QString bookFull();
QString pageFull();
/// Names the row to be deleted: its name, expiry and quantity.
QString deleteQuestion(const QString& name, const QString& expire, const QString& quantity);

/// A typed text holds characters that the report file cannot store.
QString unstorableText(const QString& text);

/// The question before unsaved changes of the page on show are left, and its buttons.
QString saveChangesQuestion();
QString saveButton();
QString discardButton();
QString cancelButton();

/// Printing and the page's exports show the page as saved; asked while the window shows unsaved changes.
QString saveBeforeOutputQuestion();

/// Added after the save failure of an add: the drug stays on the page on show, not yet in the file.
QString addedNotSaved();

// ---------------------------------------------------------------------------
// Adding a drug by hand: the chain of prompts and what stops it.

QString promptName();
QString promptPrice();
QString promptExpire();
QString promptQuantity();
QString promptCompany();
QString nameTooShort();
/// Also said by the search dialog and by a cell edit of an expiry.
/// Each example is embedded left to right, so that its digits and
/// separator stay in order inside the Arabic sentence.
QString badExpire();

// ---------------------------------------------------------------------------
// Editing a cell of the report grid: the box's question names the cell and
// the drug ("drug" embedded in its own direction) and says what it takes.

QString editNameQuestion(const QString& drug);
QString editExpireQuestion(const QString& drug);
QString editQuantityQuestion(const QString& drug);
QString editPriceQuestion(const QString& drug);
QString editCompanyQuestion(const QString& drug);

// ---------------------------------------------------------------------------
// Typed numbers: a price, quantity or credit amount that a person typed,
// refused by ReadTypedNumber in any window that asks for one. "noun" is
// priceNoun(), quantityNoun() or creditNoun(); "example" a number the
// question takes; "typed" what was typed, embedded left to right (inside «»).

QString priceNoun();
QString quantityNoun();
QString creditNoun();
/// Two numbers a comma may have meant: "1.25 أو 1250".
QString eitherNumber(const QString& first, const QString& second);
QString typedNumberEmpty(const QString& noun, const QString& example);
/// "suggestion" is what the comma was likely meant as ("12.5"), or eitherNumber().
QString typedNumberComma(const QString& typed, const QString& suggestion);
QString typedNumberNegative(const QString& noun, const QString& example);
QString typedNumberNotANumber(const QString& typed, const QString& noun, const QString& example);
QString typedNumberTooManyDecimals(const QString& typed, const QString& noun, const QString& example);
QString typedNumberZero(const QString& noun, const QString& example);
QString typedNumberTooLarge(const QString& typed, const QString& noun, const QString& largest,
                            const QString& example);

// ---------------------------------------------------------------------------
// Search dialog: finding a drug in the database and adding it.

QString searchTitle();
QString howToSearch();
QString searchByTradeName();
QString searchByPrice();
QString searchByCompany();
QString searchByScientificName();
QString quantityCaption();
QString expireCaption();
QString ok();
QString cancel();

/// The only row the price search shows when its text is no range.
QString priceSearchHint();

/// OK in the search dialog before a drug was chosen from the list.
QString noDrugChosen();

/// OK in the search dialog on a database record without a trade name.
QString drugWithoutName();

// ---------------------------------------------------------------------------
// Search help: the window and its picture.

/// The title of the search help picture.
QString starSearchTitle();
QString searchHelpTitle();
/// The picture's column titles: what the user types, and what it finds.
QString searchHelpTyped();
QString searchHelpFinds();
/// One row of the picture's table: a search text, what it stands for, and names it finds.
struct SearchHelpRow {
    QString typed;
    QString meaning;
    QString finds;
};
QList<SearchHelpRow> searchHelpRows();
/// The note under the table.
QString searchHelpNote();

// ---------------------------------------------------------------------------
// Printer choice and printing.

QString choosePrinterTitle();
/// The printer list's entry when no printer is installed.
QString noPrinterEntry();
/// A chosen printer that cannot be made current.
QString printerUnusable();
QString noPrinterInstalled();
/// The print job's name in the printer's queue.
QString printDocumentTitle();
QString unprintableExpiries();

/// The printing service's own description of what went wrong.
QString printFailure(const QString& description);
QString sheetRefused();
/// The print server's library (libcups) could not be opened.
QString printLibraryMissing();
/// The print server refused a job without saying why.
QString printServerSilent();
/// A print job refused where the system's spooler prints.
QString printerUnavailable();
QString printerPaused(const QString& reason);

QString pdfSaveFailure(const QString& file, const QString& reason);

// ---------------------------------------------------------------------------
// Printed sheet: the returned-drugs report sheet.

/// Above the pharmacy's name.
QString sheetCustomer();
QString sheetHeading();
/// The column titles, from left to right.
QString sheetNameColumn();
QString sheetExpiryColumn();
QString sheetQuantityColumn();
QString sheetPriceColumn();
QString sheetCompanyColumn();
/// The caption of the page's money value under the frame.
QString sheetTotalCaption();
/// The small line in the sheet's corner.
QString sheetCredit(const QString& telephone);

// ---------------------------------------------------------------------------
// Supplier report: its window, table, CSV file and PDF sheets.

/// The heading above the table: how many companies it lists.
QString supplierHeading(qint64 companies);
/// The company shown for rows without one.
QString noCompany();
/// The column captions.
QStringList supplierColumns();
/// The caption of the overall line.
QString supplierOverallCaption();
/// The overall line under the table.
QString supplierOverallLine(const QString& caption, qint64 drugCount, const QString& quantity,
                            const QString& value);
QString saveAsCsvButton();
QString saveAsPdfButton();
QString closeButton();
QString savedIn(const QString& file);
QString supplierCsvTitle();
QString supplierPdfTitle();
/// The PDF's date line: the date is embedded left to right so that its
/// hyphens keep the parts in order in a right-to-left line.
QString supplierPdfDate(const QString& date);
QString supplierPdfPageLine(int sheet, int sheets);

// ---------------------------------------------------------------------------
// Exports: the save dialogs of the exports and the columns of every page's export.

/// The file type the save dialogs offer.
QString csvFileFilter();
QString pdfFileFilter();
QString pageCsvTitle();
QString bookCsvTitle();
QStringList bookCsvColumns();

// ---------------------------------------------------------------------------
// Drug list update: replacing the drug database from a CSV list.

/// The file dialog that picks the list.
QString newDrugListTitle();
/// Beside the progress of reading a long drug list.
QString readingDrugList();
/// Before the update replaces every drug: "current" is currentDrugs() or noCurrentDrugs().
/// "form" is drugListForm(): how the list was read.
QString drugUpdateQuestion(qint64 listDrugs, const QString& current, const QString& form);
/// Before the update replaces every drug: "counts" is drugsBeforeUpdate() or
/// noDrugsBeforeUpdate(), "form" drugListForm(), "warning" drugUpdateShrinks() or empty.
QString drugUpdateAsk(const QString& counts, const QString& form, const QString& warning);
QString drugsBeforeUpdate(qint64 now, qint64 after);
QString noDrugsBeforeUpdate(qint64 after);
/// The new list has under half the drugs of the database: "lost" drugs go.
QString drugUpdateShrinks(qint64 lost);
/// How a list was read: "encoding" as utf8Name(), "separator" as commaName().
QString drugListForm(const QString& encoding, const QString& separator);
QString utf8Name();
QString utf16LEName();
QString utf16BEName();
QString windows1256Name();
QString commaName();
QString semicolonName();
QString tabName();
QString currentDrugs(qint64 drugs);
QString noCurrentDrugs();
QString drugUpdateDone(qint64 drugs);
/// The faults of a list follow this heading one per line, then the advice.
QString drugListFaultsHeading(const QString& list);
/// The faults of the list that are not shown.
QString drugListMoreFaults(qint64 faults);
QString drugListFaultsAdvice();
/// A list with a header and no drug.
QString drugListWithoutDrugs(const QString& list);

// ---------------------------------------------------------------------------
// Drug list faults: what is wrong in a CSV drug list, each shown after its
// line number by drugListLine().

QString drugListLine(qint64 line, const QString& fault);
QString drugListLineTooLong(int longestKilobytes);
QString quoteInPlainField();
QString quoteOpenAtEnd();
QString quoteOpenTooLong(int longestKilobytes);
QString textAfterClosingQuote();
QString drugListTooLarge(int largestMegabytes);
QString controlCharInColumn(const QString& column);
/// The character is named with its code point in hexadecimal, as U+0041.
QString charNotInCodePage(const QString& column, QChar character);
QString textTooLongInColumn(const QString& column, qint64 longest, qint64 length);
QString tooManyHeaderColumns(qint64 headerColumns, qint64 knownColumns);
/// "known" lists the known columns.
QString unknownColumn(const QString& column, const QString& known);
QString repeatedColumn(const QString& column);
QString missingColumn(const QString& column);
/// Said on the first drug beyond the most the database holds.
QString tooManyDrugs(qint64 most);
QString wrongColumnCount(qint64 lineColumns, qint64 headerColumns);
/// "encoding" as utf8Name(): the one the list was read in.
QString textNotInEncoding(const QString& column, const QString& encoding);
/// The price as written.
QString priceNotNumber(const QString& price);
QString tradeNameEmpty(const QString& column);
QString drugListWithoutHeader();
QString drugListMissing();
/// A pack code of the barcode column left out: "السطر 4: 12345"; a GTIN
/// written for two drugs says so.
QString skippedPackCode(qint64 line, const QString& code, bool ofTwoDrugs);
/// The skipped codes that are not named.
QString moreSkippedPackCodes(qint64 count);
/// After the update: the pack codes left out (no GTIN, or of two drugs), named one a line.
QString packCodesSkipped(qint64 count, const QString& codes);
/// After the update: the pack codes of the list, kept in the pack catalogue.
QString packCodesKept(qint64 count);
/// After the update: the catalogue could not take the codes (`error` says why).
QString packCodesNotKept(const QString& error);
QString countOfPackCodes(qint64 count);

// ---------------------------------------------------------------------------
// Data tool: the command-line tool that builds and dumps the data files.

QString dataToolUsage();
/// build --packs in a build without SQLite.
QString dataToolNoPackCatalogue();
/// After the faults it wrote: the faults it left out.
QString dataToolMoreFaults(qint64 faults);
/// The last line of a list with faults.
QString dataToolFaults(qint64 faults);

// ---------------------------------------------------------------------------
// File faults: why a data file could not be read or saved. A reason is shown
// inside readFailure() or writeFailure().

/// A folder stands where the file belongs.
QString folderInTheWay();
QString notRegularFile();
QString fileOrFolderMissing();
QString noFileAccess();
QString diskFull();
QString diskReadOnly();
/// A symbolic link stands where a file is to be written.
QString linkInTheWay();
/// The folder a file is to be written into is itself a symbolic link.
QString folderIsLink();
/// The file to be written has other names (hard links) that would change with it.
QString fileHasOtherNames();
/// An export aimed at one of the program's own files.
QString programOwnFile();
/// An export aimed into the program's Files/ folder or a folder inside it.
QString insideProgramFolder();
/// The file's size in bytes, and the largest size of its kind.
QString fileTooLong(qint64 size, qint64 largest);
/// A folder on the way to a file could not be made.
QString folderNotMade();
/// What follows the last page of the report file could not be read.
QString reportTailUnreadable(const QString& reason);
QString readFailure(const QString& file, const QString& reason);
QString writeFailure(const QString& file, const QString& reason);

// ---------------------------------------------------------------------------
// Backups: the report file's daily copy.

/// The file or folder at fault, and the reason.
QString backupFailure(const QString& file, const QString& reason);
/// The copies that stay, one per line with their reasons.
QString oldBackupsKept(const QString& copies);
QString backupFolderIsLink();
QString fileInPlaceOfBackupFolder();
QString oddThingInPlaceOfBackup();
QString backupFolderNotMade();
/// The copy would leave no room to save the page, so the save goes first.
QString noRoomForBackup();

// ---------------------------------------------------------------------------
// At the counter: answers asked again, short keys and the search dialog's
// keyboard use.

/// An answer refused while adding by hand, asked again: why, then the question.
QString answerRefused(const QString& why, const QString& question);
/// A typed answer with characters the report file cannot keep.
QString unstorableAnswer();
/// A name or company edited to fewer than three letters: asked again.
QString cellTextTooShort();

/// The search dialog's result columns: trade name, price, company.
QStringList searchResultColumns();
/// The search dialog's check box that keeps it open for the next drug.
QString addAndNext();

/// The print server refused a job: its own words, embedded left to right
/// inside the brackets.
QString printServerRefused(const QString& serverWords);

// ---------------------------------------------------------------------------
// At the counter: a pack's barcode as the scanner types it, and why a scan
// was not taken. Each refusal says what to check.

/// A field of a GS1 code by its application identifier ("17"): its name and
/// its number, as "تاريخ الانتهاء (17)".
QString packCodeFieldName(const QString& ai);
/// How to set a scanner so that the fields of a code can be told apart.
QString scannerSeparatorAdvice();
/// A blank, named in a message about a character.
QString spaceCharacterName();
QString packCodeEmpty();
QString packCodeTooLong(int longest);
/// "shown" is the character as U+0002.
QString packCodeControlCharacter(const QString& shown);
QString packCodeArabicLetters();
QString packCodeNotGs1();
QString packCodeBadCharacter(const QString& shown);
QString packCodeNoGtin();
QString packCodeGtinCheckDigit(const QString& digits);
QString packCodeFieldCut(const QString& ai);
QString packCodeImpossibleDate(const QString& ai, const QString& digits);
QString packCodeFieldTooLong(const QString& ai, int longest);
QString packCodeRunOn(const QString& ai);
QString packCodeUnreadable();
/// A scanned pack whose code holds no expiry (EAN-13): the drug, and its expiry asked.
QString scanExpirePrompt(const QString& drug);
/// The quantity of a scanned pack: its drug and expiry; Enter takes the 1 offered.
QString scanQuantityPrompt(const QString& drug, const QString& expire);
/// The pack catalogue, which remembers the drug of each GTIN (Files/packs.db).
QString packCatalogueCannotOpen(const QString& path, const QString& reason);
QString packCatalogueDamaged(const QString& path);
QString packCatalogueNewer(const QString& path);
QString packCatalogueWriteFailed(const QString& path, const QString& reason);
/// The catalogue opened but a pack could not be looked up in it; reading changes nothing.
QString packCatalogueReadFailed(const QString& path, const QString& reason);
/// The file of the scanned packs' batches and serials (Files/packmarks.db).
QString packMarksCannotOpen(const QString& path, const QString& reason);
QString packMarksDamaged(const QString& path);
QString packMarksNewer(const QString& path);
QString packMarksWriteFailed(const QString& path, const QString& reason);
/// The file opened but its marks could not be read; reading changes nothing.
QString packMarksReadFailed(const QString& path, const QString& reason);
/// Another program holds the file of marks busy; nothing is wrong with it.
QString packMarksInUse(const QString& path);
/// A pack scanned again whose serial is kept for a row of the book: the
/// page and row it stands on, its drug and the serial. No by default.
QString serialScannedAgainQuestion(int page, int row, const QString& drug, const QString& serial);
/// Asked before a GTIN's drug is forgotten (No by default).
QString forgetPackQuestion(const QString& gtin, const QString& drug);
/// The Tools menu's item and the box that sets the separator's substitute.
QString separatorSubstituteMenuItem();
QString separatorSubstitutePrompt();
/// A character that cannot stand for the separator (a digit, a letter, "-", a space).
QString separatorSubstituteRefused(const QString& typed);
/// The setting is used but could not be kept in the settings file.
QString separatorSubstituteNotKept(const QString& settingsFile);
/// The search dialog's button that forgets the drug remembered for a pack.
QString forgetPackButton();
/// Another program holds the catalogue busy; nothing is wrong with it.
QString packCatalogueInUse(const QString& path);

// ---------------------------------------------------------------------------
// Returned-drugs sheets per supplier: the sheets, the window's buttons and the
// command line that writes them.

/// The group of rows that name no company.
QString supplierSheetNoCompany();
/// The captions of the heading's pharmacy and date; the sheet sets a colon
/// and the value beside each.
QString supplierSheetPharmacyLabel();
QString supplierSheetDateLabel();
/// The column titles, from the right.
QStringList supplierSheetColumns();
QString supplierSheetItemCount();
QString supplierSheetTotalQuantity();
QString supplierSheetTotalValue();
/// "صفحة x من y" in the order an Arabic reader reads its words.
QStringList supplierSheetPageOf(int sheet, int sheets);
QString supplierSheetPharmacist();
QString supplierSheetRepresentative();
/// The lines each signer fills in by hand.
QStringList supplierSheetSignatureLines();
QString supplierSheetsDocumentTitle();
/// The caption of a recorded return's number on its sheet printed again.
QString supplierSheetReturnNumberLabel();
/// The title of the branch column on sheets that add up several branches.
QString supplierSheetBranchColumn();

QString supplierSheetsHint();
QString supplierSheetsPrintButton();
QString supplierSheetsPreviewButton();
QString supplierSheetsPdfButton();
QString supplierSheetsPreviewTitle(int companies);
QString supplierSheetsPdfQuestion(int companies);
QString countOfSheetFiles(qint64 count);
QString countOfItems(qint64 count);
QString supplierSheetsPdfPerCompany();
QString supplierSheetsPdfOneFile();
QString supplierSheetsFolderTitle();
/// After PDF files were written, one a line.
QString supplierSheetsWritten(const QStringList& paths);
/// A failure after some files were already written: they stay and are named.
QString supplierSheetsPartlyWritten(const QString& failure, const QStringList& written);

/// Command line: ex-report --data DIR --supplier-sheets OUTDIR [--company NAME]...
QString supplierSheetsUsage();
/// An argument the program does not know, on the window's command line.
QString programUnknownArgument(const QString& argument);
/// How the program is started: the window, and the sheets' command.
QString programUsage();
QString supplierSheetsOptionWithoutValue(const QString& option);
QString supplierSheetsUnknownOption(const QString& option);
QString supplierSheetsNoDataFolder();
QString supplierSheetsNotDataFolder(const QString& folder);
QString supplierSheetsNoOutputFolder(const QString& folder);
QString supplierSheetsOutputIsDataFolder();
QString supplierSheetsUnknownCompanies(const QStringList& names, const QStringList& known);
QString supplierSheetsEmptyBook();
/// The file of batches could not be read: its fault's first line (what and
/// why, without the window's lines on the book that keeps working), then
/// that the sheets are written without the batches.
QString supplierSheetsWithoutBatches(const QString& batchFault);
/// Command line: ex-report --data DIR [--data DIR]... --returns-csv FILE [--per-drug]
QString returnsCsvUsage();
/// The same data folder named twice: each branch counts once.
QString commandDataFolderTwice(const QString& folder);
/// --company given to the returns' command, which lists every company.
QString returnsCsvCompanyRefused();
QString returnsCsvOutputIsDataFolder();

// ---------------------------------------------------------------------------
// The record of returns handed over and credited (Files/returns.db).

QString returnsRecordCannotOpen(const QString& path, const QString& reason);
QString returnsRecordDamaged(const QString& path);
QString returnsRecordNewer(const QString& path);
/// A database of another program (another application id, tables or
/// triggers that are not the record's) stands at the record's name.
QString returnsRecordForeign(const QString& path);
/// Another program holds the record busy: try again; nothing is damaged.
QString returnsRecordInUse(const QString& path);
QString returnsRecordWriteFailed(const QString& path, const QString& reason);
/// The record opened but what it holds could not be read. Reading changes
/// nothing, so this is no change that failed; the book keeps working.
QString returnsRecordReadFailed(const QString& path, const QString& reason);
/// A change was written to the record, but the record could not be read
/// again after it (`readFault`, returnsRecordReadFailed): the change stands,
/// the lists shown are those of before it.
QString returnsChangeSavedNotReread(const QString& readFault);
/// A fault of the record as a command without a window tells it: the
/// window's message without its line on the book that keeps working, since
/// the command ends there.
QString commandRecordFault(const QString& windowMessage);
QString returnsRecordUnknownReturn(qint64 id);
/// Reasons of the faults of the program's SQLite files (RecordFaultReason).
QString recordInUse();
QString recordDamagedReason();
QString recordCannotOpenReason();
QString diskIoFault();
QString outOfMemory();
QString recordFault();
/// Asked before a row of the book that a return holds is edited
/// (`deleting` false) or deleted; No, the default, leaves it as it is.
/// `state` is returnHandedOver() or returnCredited(), `day` the hand-over's
/// date, `name` the row's name ready for a right-to-left line.
QString heldRowQuestion(bool deleting, const QString& state, qint64 id, const QString& day,
                        const QString& name);
/// The tooltip of a row of the report grid that a return holds.
QString heldRowNote(const QString& state, qint64 id, const QString& day);
/// After the record's message when the rows edited or deleted could not be
/// let go in the record: the book was not saved.
QString bookNotSavedForRecord();
/// After a failed save of the book whose rows the record had already let go,
/// when they could not be made to stand again.
QString releasedRowsNotRestored(const QString& reason);
/// The states of a row of the book and of a return.
QString returnWaiting();
QString returnHandedOver();
QString returnCredited();
/// The columns of the CSV export of the returns.
QStringList returnsCsvColumns();

QString returnsNothingWaiting(const QString& company);
QString returnCannotCancelCredited(qint64 id);
QString returnCancelButton();
/// Asked before a hand-over is taken back. No, the default, keeps it.
QString returnCancelQuestion(qint64 id, const QString& company, int count, const QString& value);
QString returnCancelledDone(qint64 id);
/// Asked before the credit of a credited return is corrected. No, the default, keeps it.
QString returnCorrectCreditQuestion(qint64 id, const QString& number);
QString returnsWindowTitle();
QString returnsButton();
QString returnsCompaniesHeading();
QString returnsListHeading();
/// The names of the window's pages: the companies' table and the returns' table.
QString returnsCompaniesTab();
QString returnsListTab();
QStringList returnsCompanyColumns();
QString returnHandOverButton();
QString returnCreditButton();
QString returnChooseCompany();
QString returnChooseReturn();
QString returnHandOverPrompt(const QString& company, int count, const QString& value);
QString returnHandedOverDone(qint64 id, int count, const QString& value);
QString returnCreditNumberPrompt(qint64 id, const QString& company);
QString returnCreditDatePrompt();
QString returnCreditAmountPrompt(const QString& sheetValue);
QString returnBadDate(const QString& typed);
/// Asked when a credit of 0 is typed; No, the default, asks for the amount again.
QString returnCreditZeroQuestion(const QString& sheetValue);
/// Asked when a credit above ten times its sheet's value is typed; No, the default, asks again.
QString returnCreditLargeQuestion(const QString& amount, const QString& sheetValue);
/// Above the amount's question again after a No.
QString returnCreditAmountAgain();
QString returnCreditDateBeforeHandOver(const QString& date, const QString& handedOver);
QString returnCreditDateAfterToday(const QString& date, const QString& today);
/// A hand-over's date after today, refused.
QString returnHandOverDateAfterToday(const QString& date, const QString& today);
/// The record refuses a credit no one could have typed; nothing changes.
QString returnsRecordBadCredit(qint64 id);
QString returnCreditedDone(qint64 id, const QString& amount, const QString& difference);
QString returnsCsvTitle();
/// The CSV export of every recorded row of the returns, with its batch.
QString returnRowsCsvButton();
QString returnRowsCsvTitle();
QStringList returnRowsCsvColumns();

QString returnWaitingSheetButton();
/// Print or save again the sheet of the selected recorded return.
QString returnPrintSheetButton();
QString returnSheetPdfButton();
/// The state of a recorded row whose row of the book was edited or deleted.
QString returnRowReleased();

// ---------------------------------------------------------------------------
// Each supplier's account, the ages of the returns and the statement of account.

QString countOfDays(qint64 count);
QString accountTab();
QString accountHeading();
QStringList accountColumns();
/// The last line of the account: the pharmacy's totals.
QString accountTotalRow();
QString accountAgeLimitLabel();
/// The age limit could not be kept in the settings file `path`; it holds for this window.
QString accountAgeLimitNotSaved(const QString& path);
QString accountChooseCompany();
/// The title of the column of the returns' ages in the list of returns.
QString returnAgeColumn();
/// The tooltip of a return older than the limit: `days` since its hand-over, `limit` the owner's.
QString returnOverdueNote(int days, int limit);
QString statementPdfButton();
QString statementPrintButton();
/// No return of the company was handed over: there is no statement to make.
QString statementNoReturns(const QString& company);
/// The heading of the printed statement and its document's title.
QString statementHeading();
QStringList statementColumns();
QString statementTotalsCaption();
QString statementSheetsTotal();
QString statementCreditsTotal();
QString statementShortfallTotal();
QString statementBalance();
/// The command that writes statements without a window.
QString statementUsage();
QString statementOutputIsDataFolder();
QString statementUnknownCompanies(const QStringList& names, const QStringList& known);
QString statementNothingRecorded();

// ---------------------------------------------------------------------------
// Unsaved work kept against a kill or a power cut, and the program's own files.

/// At start: the recovery file holds work on page `page` that was never saved.
/// Yes, the default, restores it as unsaved work of that page.
QString restoreUnsavedWork(int page);

/// At start: the recovery file holds work on page `page`, but the page was
/// saved again after that work began. Yes, the default, puts the work into
/// the free page `freePage` as unsaved work; No keeps the saved page (the
/// file is then kept aside, not deleted).
QString restoreChangedPageIntoNewPage(int page, int freePage);

/// As restoreChangedPageIntoNewPage(), but no page of the book is free.
QString changedPageNoFreePage(int page);

/// The recovery file cannot be used: `path` is the file.
QString recoveryFileDamaged(const QString& path);

/// Follows recoveryFileDamaged(): the file was kept as `keptAs`, not deleted.
QString recoveryFileKeptAside(const QString& keptAs);

/// The recovery file could not be written after a change: `error` says why.
/// Told once a run.
QString recoveryNotWritten(const QString& error);

/// The recovery file could not be removed after a save or a discard.
QString recoveryNotRemoved(const QString& path);

/// At start: the report file `path` of `size` bytes ends in a page cut short
/// (a page is `pageSize` bytes).
QString bookEndsInCutPage(const QString& path, qint64 size, qint64 pageSize);

/// At start: the drug database `path` of `size` bytes ends in a record cut
/// short (a record is `recordSize` bytes).
QString drugDatabaseEndsInCutRecord(const QString& path, qint64 size, qint64 recordSize);

/// An export was pointed at one of the program's own files: `path` is the file.
QString exportToOwnFile(const QString& path);

/// The drug database update finds too little room: `folder` is the database's
/// folder, `needed` and `available` bytes.
QString noRoomForDrugUpdate(const QString& folder, qint64 needed, qint64 available);

/// A line of the drug list with a price of 0 or below, or one too small to
/// keep: `price` is the quoted text.
QString drugListPriceNotPositive(const QString& price);

/// The reason when the drug list is a pipe, a device or another thing that is
/// no regular file; the message names the file before it.
QString drugListNotAFile();

} // namespace Texts
