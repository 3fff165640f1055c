#include "common/about.h"
#include "common/cleantext.h"
#include "common/codepage.h"
#include "common/fixedtext.h"
#include "common/texts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// One text of the catalogue, filled in where it takes arguments.
struct CatalogueText {
    QString tag; // the function's name; "name/2" for an item of a list
    QString text;
    bool english = false; // English by design: no Arabic letters
    QStringList latin;    // Latin words an Arabic text may hold: file types, names, options
};

// Every text of the catalogue. Arguments are Arabic or digits, so any Latin
// letter in an Arabic text comes from the catalogue itself.
std::vector<CatalogueText> catalogue() {
    const QString w = u"نص"_qs;
    std::vector<CatalogueText> all;
    const auto arabic = [&all](const char* tag, const QString& text, const QStringList& latin = {}) {
        all.push_back({QString::fromLatin1(tag), text, false, latin});
    };
    const auto english = [&all](const char* tag, const QString& text) {
        all.push_back({QString::fromLatin1(tag), text, true, {}});
    };

    arabic("countOfDrugs", Texts::countOfDrugs(7));
    arabic("countOfFaults", Texts::countOfFaults(7));
    arabic("countOfCompanies", Texts::countOfCompanies(7));
    arabic("countOfColumns", Texts::countOfColumns(7));
    arabic("countOfCharacters", Texts::countOfCharacters(7));

    english("applicationTitle", Texts::applicationTitle());
    english("mainWindowCaption", Texts::mainWindowCaption(u"1"_qs, u"100"_qs));

    arabic("incompatibleData", Texts::incompatibleData());
    arabic("dataOptionWithoutFolder", Texts::dataOptionWithoutFolder(),
           {u"data"_qs, u"D"_qs, u"Pharmacy"_qs});
    arabic("noUserDataFolder", Texts::noUserDataFolder(), {u"data"_qs});
    arabic("rememberedFolderUnavailable", Texts::rememberedFolderUnavailable(w, w));
    arabic("offerSampleLayout", Texts::offerSampleLayout(w));
    arabic("noSampleData", Texts::noSampleData(w));
    arabic("openOtherDataFolder", Texts::openOtherDataFolder());
    arabic("chooseDataFolder", Texts::chooseDataFolder());
    arabic("cannotRememberDataFolder", Texts::cannotRememberDataFolder(w));
    arabic("settingsNotWritten", Texts::settingsNotWritten(w));
    arabic("cannotOpenDataFolder", Texts::cannotOpenDataFolder(w));

    arabic("alreadyRunning", Texts::alreadyRunning());
    arabic("lockedByOtherComputer", Texts::lockedByOtherComputer(w, w));
    arabic("namedComputer", Texts::namedComputer(w));
    arabic("otherComputer", Texts::otherComputer());
    arabic("lockedByOtherComputerStill", Texts::lockedByOtherComputerStill(w, w));
    arabic("staleLockStuck", Texts::staleLockStuck(w, w));
    arabic("unreadableLock", Texts::unreadableLock(w, w));
    arabic("lockNotAFile", Texts::lockNotAFile(w));
    arabic("lockHasOtherNames", Texts::lockHasOtherNames(w));
    arabic("lockLost", Texts::lockLost(w));

    arabic("addDrugCaption", Texts::addDrugCaption());
    arabic("newPageCaption", Texts::newPageCaption());
    arabic("deleteDrugCaption", Texts::deleteDrugCaption());
    arabic("byHandCaption", Texts::byHandCaption());
    arabic("fromDatabaseCaption", Texts::fromDatabaseCaption());
    arabic("printCaption", Texts::printCaption());
    arabic("saveReportCaption", Texts::saveReportCaption());
    arabic("pharmacyNameCaption", Texts::pharmacyNameCaption());
    arabic("communityCaption", Texts::communityCaption());
    english("communityAddress", Texts::communityAddress());
    english("gridNameColumn", Texts::gridNameColumn());
    english("gridExpireColumn", Texts::gridExpireColumn());
    english("gridQuantityColumn", Texts::gridQuantityColumn());
    english("gridPriceColumn", Texts::gridPriceColumn());
    english("gridCompanyColumn", Texts::gridCompanyColumn());
    arabic("pageTotalsLine", Texts::pageTotalsLine(3, u"12"_qs, u"45.5"_qs));
    arabic("dataFolderInUse", Texts::dataFolderInUse(w));

    arabic("arrangeMenu", Texts::arrangeMenu());
    arabic("arrangeByTradeName", Texts::arrangeByTradeName());
    arabic("arrangeByCompany", Texts::arrangeByCompany());
    arabic("arrangeByPrice", Texts::arrangeByPrice());
    arabic("arrangeByQuantity", Texts::arrangeByQuantity());
    arabic("arrangeByExpire", Texts::arrangeByExpire());
    arabic("pageMenu", Texts::pageMenu());
    arabic("previewMenuItem", Texts::previewMenuItem());
    arabic("pagePdfMenuItem", Texts::pagePdfMenuItem(), {u"PDF"_qs});
    arabic("previousPageMenuItem", Texts::previousPageMenuItem());
    arabic("nextPageMenuItem", Texts::nextPageMenuItem());
    arabic("newPageMenuItem", Texts::newPageMenuItem());
    arabic("addFromDatabaseMenuItem", Texts::addFromDatabaseMenuItem());
    arabic("addByHandMenuItem", Texts::addByHandMenuItem());
    arabic("editCellMenuItem", Texts::editCellMenuItem());
    arabic("toolsMenu", Texts::toolsMenu());
    arabic("supplierReportTitle", Texts::supplierReportTitle());
    arabic("pageCsvMenuItem", Texts::pageCsvMenuItem(), {u"CSV"_qs});
    arabic("bookCsvMenuItem", Texts::bookCsvMenuItem(), {u"CSV"_qs});
    arabic("updateDrugsMenuItem", Texts::updateDrugsMenuItem(), {u"CSV"_qs});
    arabic("previewTitle", Texts::previewTitle(7));
    arabic("helpMenu", Texts::helpMenu());
    arabic("aboutMenuItem", Texts::aboutMenuItem());
    arabic("aboutProgram", Texts::aboutProgram(u"1.1.0"_qs, u"٢٠٢٦"_qs), {u"ex"_qs, u"report"_qs});

    arabic("bookFull", Texts::bookFull());
    arabic("pageFull", Texts::pageFull());
    arabic("deleteQuestion", Texts::deleteQuestion(w, u"07-2028"_qs, u"3"_qs));
    arabic("unstorableText", Texts::unstorableText(w));
    arabic("saveChangesQuestion", Texts::saveChangesQuestion());
    arabic("saveButton", Texts::saveButton());
    arabic("discardButton", Texts::discardButton());
    arabic("cancelButton", Texts::cancelButton());
    arabic("saveBeforeOutputQuestion", Texts::saveBeforeOutputQuestion());
    arabic("addedNotSaved", Texts::addedNotSaved());

    arabic("promptName", Texts::promptName());
    arabic("promptPrice", Texts::promptPrice());
    arabic("promptExpire", Texts::promptExpire());
    arabic("promptQuantity", Texts::promptQuantity());
    arabic("promptCompany", Texts::promptCompany());
    arabic("nameTooShort", Texts::nameTooShort());
    arabic("badExpire", Texts::badExpire());
    arabic("editNameQuestion", Texts::editNameQuestion(w));
    arabic("editExpireQuestion", Texts::editExpireQuestion(w));
    arabic("editQuantityQuestion", Texts::editQuantityQuestion(w));
    arabic("editPriceQuestion", Texts::editPriceQuestion(w));
    arabic("editCompanyQuestion", Texts::editCompanyQuestion(w));

    arabic("priceNoun", Texts::priceNoun());
    arabic("quantityNoun", Texts::quantityNoun());
    arabic("creditNoun", Texts::creditNoun());
    arabic("eitherNumber", Texts::eitherNumber(u"1.25"_qs, u"1250"_qs));
    arabic("typedNumberEmpty", Texts::typedNumberEmpty(w, u"12.5"_qs));
    arabic("typedNumberComma", Texts::typedNumberComma(u"12,5"_qs, u"12.5"_qs));
    arabic("typedNumberNegative", Texts::typedNumberNegative(w, u"12.5"_qs));
    arabic("typedNumberNotANumber", Texts::typedNumberNotANumber(w, w, u"12.5"_qs));
    arabic("typedNumberTooManyDecimals", Texts::typedNumberTooManyDecimals(u"0.0001"_qs, w, u"12.5"_qs));
    arabic("typedNumberZero", Texts::typedNumberZero(w, u"12.5"_qs));
    arabic("typedNumberTooLarge", Texts::typedNumberTooLarge(u"2000000"_qs, w, u"1000000"_qs, u"12.5"_qs));

    arabic("searchTitle", Texts::searchTitle());
    arabic("howToSearch", Texts::howToSearch());
    arabic("searchByTradeName", Texts::searchByTradeName());
    arabic("searchByPrice", Texts::searchByPrice());
    arabic("searchByCompany", Texts::searchByCompany());
    arabic("searchByScientificName", Texts::searchByScientificName());
    arabic("quantityCaption", Texts::quantityCaption());
    arabic("expireCaption", Texts::expireCaption());
    english("ok", Texts::ok());
    english("cancel", Texts::cancel());
    english("priceSearchHint", Texts::priceSearchHint());
    arabic("noDrugChosen", Texts::noDrugChosen());
    arabic("drugWithoutName", Texts::drugWithoutName());

    arabic("starSearchTitle", Texts::starSearchTitle());
    english("searchHelpTitle", Texts::searchHelpTitle());
    arabic("searchHelpTyped", Texts::searchHelpTyped());
    arabic("searchHelpFinds", Texts::searchHelpFinds());
    const QList<Texts::SearchHelpRow> helpRows = Texts::searchHelpRows();
    for (qsizetype i = 0; i < helpRows.size(); ++i) {
        const Texts::SearchHelpRow& row = helpRows[i];
        const QString tag = u"searchHelpRows/%1"_qs.arg(i);
        // The patterns and the names they find are Latin; the explanation
        // names only letters and words of its own pattern.
        QStringList ofPattern = row.typed.split(QRegularExpression(u"[^A-Za-z]+"_qs), Qt::SkipEmptyParts);
        for (QChar c : row.typed)
            if (c.isLetter())
                ofPattern.append(QString(c));
        all.push_back({tag + u"/typed"_qs, row.typed, true, {}});
        all.push_back({tag + u"/meaning"_qs, row.meaning, false, ofPattern});
        if (!row.finds.isEmpty())
            all.push_back({tag + u"/finds"_qs, row.finds, true, {}});
    }
    arabic("searchHelpNote", Texts::searchHelpNote());

    arabic("choosePrinterTitle", Texts::choosePrinterTitle());
    english("noPrinterEntry", Texts::noPrinterEntry());
    arabic("printerUnusable", Texts::printerUnusable());
    arabic("noPrinterInstalled", Texts::noPrinterInstalled());
    arabic("printDocumentTitle", Texts::printDocumentTitle());
    arabic("unprintableExpiries", Texts::unprintableExpiries());
    arabic("printFailure", Texts::printFailure(w));
    arabic("sheetRefused", Texts::sheetRefused());
    arabic("printLibraryMissing", Texts::printLibraryMissing(), {u"libcups"_qs});
    arabic("printServerSilent", Texts::printServerSilent());
    arabic("printerUnavailable", Texts::printerUnavailable());
    arabic("printerPaused", Texts::printerPaused(w));
    arabic("pdfSaveFailure", Texts::pdfSaveFailure(w, w), {u"PDF"_qs});

    arabic("sheetCustomer", Texts::sheetCustomer());
    arabic("sheetHeading", Texts::sheetHeading());
    arabic("sheetNameColumn", Texts::sheetNameColumn());
    arabic("sheetExpiryColumn", Texts::sheetExpiryColumn());
    arabic("sheetQuantityColumn", Texts::sheetQuantityColumn());
    arabic("sheetPriceColumn", Texts::sheetPriceColumn());
    arabic("sheetCompanyColumn", Texts::sheetCompanyColumn());
    arabic("sheetTotalCaption", Texts::sheetTotalCaption());
    english("sheetCredit", Texts::sheetCredit(u"0123456789"_qs));

    arabic("supplierHeading", Texts::supplierHeading(7));
    arabic("noCompany", Texts::noCompany());
    const QStringList supplierColumns = Texts::supplierColumns();
    for (qsizetype i = 0; i < supplierColumns.size(); ++i)
        all.push_back({u"supplierColumns/%1"_qs.arg(i), supplierColumns[i], false, {}});
    arabic("supplierOverallCaption", Texts::supplierOverallCaption());
    arabic("supplierOverallLine", Texts::supplierOverallLine(w, 3, u"12"_qs, u"45.5"_qs));
    arabic("saveAsCsvButton", Texts::saveAsCsvButton(), {u"CSV"_qs});
    arabic("saveAsPdfButton", Texts::saveAsPdfButton(), {u"PDF"_qs});
    arabic("closeButton", Texts::closeButton());
    arabic("savedIn", Texts::savedIn(w));
    arabic("supplierCsvTitle", Texts::supplierCsvTitle(), {u"CSV"_qs});
    arabic("supplierPdfTitle", Texts::supplierPdfTitle(), {u"PDF"_qs});
    arabic("supplierPdfDate", Texts::supplierPdfDate(u"2015-06-01"_qs));
    arabic("supplierPdfPageLine", Texts::supplierPdfPageLine(1, 2));

    english("csvFileFilter", Texts::csvFileFilter());
    english("pdfFileFilter", Texts::pdfFileFilter());
    arabic("pageCsvTitle", Texts::pageCsvTitle());
    arabic("bookCsvTitle", Texts::bookCsvTitle());
    const QStringList bookCsvColumns = Texts::bookCsvColumns();
    for (qsizetype i = 0; i < bookCsvColumns.size(); ++i)
        all.push_back({u"bookCsvColumns/%1"_qs.arg(i), bookCsvColumns[i], false, {}});

    arabic("newDrugListTitle", Texts::newDrugListTitle());
    arabic("readingDrugList", Texts::readingDrugList());
    arabic("drugUpdateQuestion", Texts::drugUpdateQuestion(7, Texts::currentDrugs(7), w),
           {u"Files"_qs, u"DBI"_qs});
    arabic("drugListForm", Texts::drugListForm(w, w));
    english("utf8Name", Texts::utf8Name());
    english("utf16LEName", Texts::utf16LEName());
    english("utf16BEName", Texts::utf16BEName());
    english("windows1256Name", Texts::windows1256Name());
    arabic("commaName", Texts::commaName());
    arabic("semicolonName", Texts::semicolonName());
    arabic("tabName", Texts::tabName(), {u"Tab"_qs});
    arabic("currentDrugs", Texts::currentDrugs(7));
    arabic("drugUpdateAsk",
           Texts::drugUpdateAsk(Texts::drugsBeforeUpdate(12000, 5), w, Texts::drugUpdateShrinks(11995)),
           {u"Files"_qs, u"DBI"_qs});
    arabic("drugUpdateAsk/no warning", Texts::drugUpdateAsk(Texts::noDrugsBeforeUpdate(5), w, QString()),
           {u"Files"_qs, u"DBI"_qs});
    arabic("drugsBeforeUpdate", Texts::drugsBeforeUpdate(12000, 5));
    arabic("noDrugsBeforeUpdate", Texts::noDrugsBeforeUpdate(5));
    arabic("drugUpdateShrinks", Texts::drugUpdateShrinks(11995));

    arabic("answerRefused", Texts::answerRefused(w, w));
    arabic("unstorableAnswer", Texts::unstorableAnswer());
    arabic("cellTextTooShort", Texts::cellTextTooShort());
    const QStringList searchResultColumns = Texts::searchResultColumns();
    for (qsizetype i = 0; i < searchResultColumns.size(); ++i)
        all.push_back({u"searchResultColumns/%1"_qs.arg(i), searchResultColumns[i], false, {}});
    arabic("addAndNext", Texts::addAndNext());
    arabic("printServerRefused", Texts::printServerRefused(w));

    const QStringList scannerLatin = {u"GS"_qs, u"Ctrl"_qs};
    arabic("packCodeFieldName", Texts::packCodeFieldName(u"17"_qs));
    arabic("packCodeFieldName/unknown", Texts::packCodeFieldName(u"7003"_qs));
    arabic("scannerSeparatorAdvice", Texts::scannerSeparatorAdvice(), scannerLatin);
    arabic("spaceCharacterName", Texts::spaceCharacterName());
    arabic("packCodeEmpty", Texts::packCodeEmpty());
    arabic("packCodeTooLong", Texts::packCodeTooLong(200));
    arabic("packCodeControlCharacter", Texts::packCodeControlCharacter(u"0002"_qs), scannerLatin);
    arabic("packCodeArabicLetters", Texts::packCodeArabicLetters(), {u"Alt"_qs, u"Shift"_qs});
    arabic("packCodeNotGs1", Texts::packCodeNotGs1(), {u"GS"_qs, u"EAN"_qs});
    arabic("packCodeBadCharacter", Texts::packCodeBadCharacter(u"#"_qs), scannerLatin);
    arabic("packCodeNoGtin", Texts::packCodeNoGtin(), {u"GTIN"_qs});
    arabic("packCodeGtinCheckDigit", Texts::packCodeGtinCheckDigit(u"09501101530004"_qs));
    arabic("packCodeFieldCut", Texts::packCodeFieldCut(u"01"_qs));
    arabic("packCodeImpossibleDate", Texts::packCodeImpossibleDate(u"17"_qs, u"261331"_qs));
    arabic("packCodeFieldTooLong", Texts::packCodeFieldTooLong(u"10"_qs, 20), scannerLatin);
    arabic("packCodeRunOn", Texts::packCodeRunOn(u"21"_qs), scannerLatin);
    arabic("packCodeUnreadable", Texts::packCodeUnreadable(), scannerLatin);
    arabic("scanExpirePrompt", Texts::scanExpirePrompt(w));
    arabic("scanQuantityPrompt", Texts::scanQuantityPrompt(w, w), {u"Enter"_qs});
    arabic("packCatalogueCannotOpen", Texts::packCatalogueCannotOpen(w, w));
    arabic("packCatalogueDamaged", Texts::packCatalogueDamaged(w),
           {u"Files"_qs, u"Backup"_qs, u"packs"_qs, u"db"_qs});
    arabic("packCatalogueNewer", Texts::packCatalogueNewer(w));
    arabic("packCatalogueWriteFailed", Texts::packCatalogueWriteFailed(w, w));
    arabic("packCatalogueReadFailed", Texts::packCatalogueReadFailed(w, w));
    arabic("packMarksCannotOpen", Texts::packMarksCannotOpen(w, w));
    arabic("packMarksDamaged", Texts::packMarksDamaged(w),
           {u"Files"_qs, u"Backup"_qs, u"packmarks"_qs, u"db"_qs});
    arabic("packMarksNewer", Texts::packMarksNewer(w));
    arabic("packMarksWriteFailed", Texts::packMarksWriteFailed(w, w));
    arabic("packMarksReadFailed", Texts::packMarksReadFailed(w, w));
    arabic("packMarksInUse", Texts::packMarksInUse(w));
    arabic("serialScannedAgainQuestion", Texts::serialScannedAgainQuestion(3, 7, w, u"12345"_qs));
    arabic("packCatalogueInUse", Texts::packCatalogueInUse(w));
    arabic("forgetPackQuestion", Texts::forgetPackQuestion(u"04006381333931"_qs, w));
    arabic("separatorSubstituteMenuItem", Texts::separatorSubstituteMenuItem());
    arabic("separatorSubstitutePrompt", Texts::separatorSubstitutePrompt(), {u"GS"_qs});
    arabic("separatorSubstituteRefused", Texts::separatorSubstituteRefused(u"A"_qs), {u"A"_qs});
    arabic("separatorSubstituteNotKept", Texts::separatorSubstituteNotKept(w));
    arabic("forgetPackButton", Texts::forgetPackButton());

    arabic("restoreUnsavedWork", Texts::restoreUnsavedWork(7));
    arabic("restoreChangedPageIntoNewPage", Texts::restoreChangedPageIntoNewPage(7, 8));
    arabic("changedPageNoFreePage", Texts::changedPageNoFreePage(7));
    arabic("bookEndsInCutPage", Texts::bookEndsInCutPage(w, 100, 10993));
    arabic("drugDatabaseEndsInCutRecord", Texts::drugDatabaseEndsInCutRecord(w, 100, 2227));
    arabic("recoveryFileDamaged", Texts::recoveryFileDamaged(w));
    arabic("recoveryFileKeptAside", Texts::recoveryFileKeptAside(w));
    arabic("recoveryNotWritten", Texts::recoveryNotWritten(w));
    arabic("recoveryNotRemoved", Texts::recoveryNotRemoved(w));
    arabic("exportToOwnFile", Texts::exportToOwnFile(w));
    arabic("noRoomForDrugUpdate", Texts::noRoomForDrugUpdate(w, 30000000, 1000000));
    arabic("drugListPriceNotPositive", Texts::drugListPriceNotPositive(w));
    arabic("drugListNotAFile", Texts::drugListNotAFile());
    arabic("noCurrentDrugs", Texts::noCurrentDrugs());
    arabic("drugUpdateDone", Texts::drugUpdateDone(7));
    arabic("drugListFaultsHeading", Texts::drugListFaultsHeading(w));
    arabic("drugListMoreFaults", Texts::drugListMoreFaults(7));
    arabic("drugListFaultsAdvice", Texts::drugListFaultsAdvice());
    arabic("drugListWithoutDrugs", Texts::drugListWithoutDrugs(w));

    arabic("drugListLine", Texts::drugListLine(12, w));
    arabic("drugListLineTooLong", Texts::drugListLineTooLong(64));
    arabic("quoteInPlainField", Texts::quoteInPlainField());
    arabic("quoteOpenAtEnd", Texts::quoteOpenAtEnd());
    arabic("quoteOpenTooLong", Texts::quoteOpenTooLong(64));
    arabic("textAfterClosingQuote", Texts::textAfterClosingQuote());
    arabic("drugListTooLarge", Texts::drugListTooLarge(64));
    arabic("controlCharInColumn", Texts::controlCharInColumn(w));
    arabic("charNotInCodePage", Texts::charNotInCodePage(w, QChar(0x2603)), {u"U"_qs, u"Windows"_qs});
    arabic("textTooLongInColumn", Texts::textTooLongInColumn(w, 100, 105));
    arabic("tooManyHeaderColumns", Texts::tooManyHeaderColumns(65, 7));
    arabic("unknownColumn", Texts::unknownColumn(w, w));
    arabic("repeatedColumn", Texts::repeatedColumn(w));
    arabic("missingColumn", Texts::missingColumn(w));
    arabic("tooManyDrugs", Texts::tooManyDrugs(12000));
    arabic("wrongColumnCount", Texts::wrongColumnCount(3, 7));
    arabic("textNotInEncoding", Texts::textNotInEncoding(w, w));
    arabic("priceNotNumber", Texts::priceNotNumber(w));
    arabic("tradeNameEmpty", Texts::tradeNameEmpty(w));
    arabic("drugListWithoutHeader", Texts::drugListWithoutHeader());
    arabic("drugListMissing", Texts::drugListMissing());
    arabic("skippedPackCode", Texts::skippedPackCode(4, u"12345"_qs, false));
    arabic("skippedPackCode/two drugs", Texts::skippedPackCode(4, u"04006381333931"_qs, true));
    arabic("moreSkippedPackCodes", Texts::moreSkippedPackCodes(7));
    arabic("packCodesSkipped", Texts::packCodesSkipped(3, w), {u"|"_qs});
    arabic("packCodesKept", Texts::packCodesKept(12));
    arabic("packCodesNotKept", Texts::packCodesNotKept(w));
    arabic("countOfPackCodes", Texts::countOfPackCodes(11));

    arabic("dataToolUsage", Texts::dataToolUsage(),
           {u"ex"_qs, u"datatool"_qs, u"build"_qs, u"dump"_qs, u"layout"_qs, u"drugs"_qs, u"csv"_qs,
            u"CSV"_qs, u"DEB"_qs, u"Dll"_qs, u"Files"_qs, u"packs"_qs, u"db"_qs});
    arabic("dataToolNoPackCatalogue", Texts::dataToolNoPackCatalogue(), {u"SQLite"_qs, u"packs"_qs});
    arabic("dataToolMoreFaults", Texts::dataToolMoreFaults(7));
    arabic("dataToolFaults", Texts::dataToolFaults(7));

    arabic("folderInTheWay", Texts::folderInTheWay());
    arabic("notRegularFile", Texts::notRegularFile());
    arabic("fileOrFolderMissing", Texts::fileOrFolderMissing());
    arabic("noFileAccess", Texts::noFileAccess());
    arabic("diskFull", Texts::diskFull());
    arabic("diskReadOnly", Texts::diskReadOnly());
    arabic("linkInTheWay", Texts::linkInTheWay());
    arabic("folderIsLink", Texts::folderIsLink());
    arabic("fileHasOtherNames", Texts::fileHasOtherNames());
    arabic("programOwnFile", Texts::programOwnFile());
    arabic("insideProgramFolder", Texts::insideProgramFolder());
    arabic("fileTooLong", Texts::fileTooLong(20000, 10993));
    arabic("folderNotMade", Texts::folderNotMade());
    arabic("reportTailUnreadable", Texts::reportTailUnreadable(w));
    arabic("readFailure", Texts::readFailure(w, w));
    arabic("writeFailure", Texts::writeFailure(w, w));

    arabic("backupFailure", Texts::backupFailure(w, w));
    arabic("oldBackupsKept", Texts::oldBackupsKept(w));
    arabic("backupFolderIsLink", Texts::backupFolderIsLink());
    arabic("fileInPlaceOfBackupFolder", Texts::fileInPlaceOfBackupFolder());
    arabic("oddThingInPlaceOfBackup", Texts::oddThingInPlaceOfBackup());
    arabic("backupFolderNotMade", Texts::backupFolderNotMade());
    arabic("noRoomForBackup", Texts::noRoomForBackup());
    // Returned-drugs sheets per supplier, and the record of returns.
    const auto arabicList = [&arabic](const char* tag, const QStringList& items) {
        for (qsizetype i = 0; i < items.size(); ++i)
            arabic(QByteArray(tag).append('/').append(QByteArray::number(i)).constData(), items.at(i));
    };
    arabic("supplierSheetNoCompany", Texts::supplierSheetNoCompany());
    arabic("supplierSheetPharmacyLabel", Texts::supplierSheetPharmacyLabel());
    arabic("supplierSheetDateLabel", Texts::supplierSheetDateLabel());
    arabicList("supplierSheetColumns", Texts::supplierSheetColumns());
    arabic("supplierSheetItemCount", Texts::supplierSheetItemCount());
    arabic("supplierSheetTotalQuantity", Texts::supplierSheetTotalQuantity());
    arabic("supplierSheetTotalValue", Texts::supplierSheetTotalValue());
    arabic("supplierSheetPageOf", Texts::supplierSheetPageOf(1, 3).join(u' '));
    arabic("supplierSheetPharmacist", Texts::supplierSheetPharmacist());
    arabic("supplierSheetRepresentative", Texts::supplierSheetRepresentative());
    arabicList("supplierSheetSignatureLines", Texts::supplierSheetSignatureLines());
    arabic("supplierSheetsDocumentTitle", Texts::supplierSheetsDocumentTitle());
    arabic("supplierSheetsHint", Texts::supplierSheetsHint());
    arabic("supplierSheetsPrintButton", Texts::supplierSheetsPrintButton());
    arabic("supplierSheetsPreviewButton", Texts::supplierSheetsPreviewButton());
    arabic("supplierSheetsPdfButton", Texts::supplierSheetsPdfButton(), {u"PDF"_qs});
    arabic("supplierSheetsPreviewTitle", Texts::supplierSheetsPreviewTitle(3));
    arabic("supplierSheetsPdfQuestion", Texts::supplierSheetsPdfQuestion(2));
    arabic("countOfSheetFiles", Texts::countOfSheetFiles(11));
    arabic("countOfItems", Texts::countOfItems(11));
    arabic("supplierSheetsPdfPerCompany", Texts::supplierSheetsPdfPerCompany());
    arabic("supplierSheetsPdfOneFile", Texts::supplierSheetsPdfOneFile());
    arabic("supplierSheetsFolderTitle", Texts::supplierSheetsFolderTitle());
    arabic("supplierSheetsWritten", Texts::supplierSheetsWritten({w, w}));
    arabic("supplierSheetsPartlyWritten", Texts::supplierSheetsPartlyWritten(w, {w}));
    arabic("supplierSheetsPartlyWritten/none", Texts::supplierSheetsPartlyWritten(w, {}));
    arabic("supplierSheetsUsage", Texts::supplierSheetsUsage(),
           {u"ex"_qs, u"report"_qs, u"data"_qs, u"supplier"_qs, u"sheets"_qs, u"company"_qs});
    arabic("programUnknownArgument", Texts::programUnknownArgument(w));
    arabic("programUsage", Texts::programUsage(),
           {u"ex"_qs, u"report"_qs, u"data"_qs, u"supplier"_qs, u"sheets"_qs, u"company"_qs, u"statement"_qs,
            u"returns"_qs, u"csv"_qs, u"CSV"_qs, u"per"_qs, u"drug"_qs});
    arabic("supplierSheetsOptionWithoutValue", Texts::supplierSheetsOptionWithoutValue(w));
    arabic("supplierSheetsUnknownOption", Texts::supplierSheetsUnknownOption(w));
    arabic("supplierSheetsNoDataFolder", Texts::supplierSheetsNoDataFolder(), {u"data"_qs});
    arabic("supplierSheetsNotDataFolder", Texts::supplierSheetsNotDataFolder(w), {u"Files"_qs, u"ver"_qs});
    arabic("supplierSheetsNoOutputFolder", Texts::supplierSheetsNoOutputFolder(w));
    arabic("supplierSheetsOutputIsDataFolder", Texts::supplierSheetsOutputIsDataFolder(), {u"Files"_qs});
    arabic("supplierSheetsUnknownCompanies", Texts::supplierSheetsUnknownCompanies({w}, {w, w}));
    arabic("supplierSheetsEmptyBook", Texts::supplierSheetsEmptyBook());
    arabic("supplierSheetsWithoutBatches", Texts::supplierSheetsWithoutBatches(Texts::packMarksDamaged(w)));

    arabic("returnsRecordCannotOpen", Texts::returnsRecordCannotOpen(w, w));
    arabic("returnsRecordDamaged", Texts::returnsRecordDamaged(w),
           {u"Files"_qs, u"Backup"_qs, u"returns"_qs, u"db"_qs});
    arabic("returnsRecordNewer", Texts::returnsRecordNewer(w));
    arabic("heldRowQuestion/edit", Texts::heldRowQuestion(false, w, 7, w, w));
    arabic("heldRowQuestion/delete", Texts::heldRowQuestion(true, w, 7, w, w));
    arabic("heldRowNote", Texts::heldRowNote(w, 7, w));
    arabic("bookNotSavedForRecord", Texts::bookNotSavedForRecord());
    arabic("releasedRowsNotRestored", Texts::releasedRowsNotRestored(w));
    arabic("returnsRecordForeign", Texts::returnsRecordForeign(w),
           {u"Files"_qs, u"Backup"_qs, u"returns"_qs, u"db"_qs});
    arabic("returnsRecordInUse", Texts::returnsRecordInUse(w));
    arabic("returnsRecordWriteFailed", Texts::returnsRecordWriteFailed(w, w));
    arabic("returnsRecordReadFailed", Texts::returnsRecordReadFailed(w, w));
    arabic("returnsChangeSavedNotReread", Texts::returnsChangeSavedNotReread(w));
    arabic("commandRecordFault", Texts::commandRecordFault(Texts::returnsRecordDamaged(w)));
    arabic("returnsRecordUnknownReturn", Texts::returnsRecordUnknownReturn(7));
    arabic("recordInUse", Texts::recordInUse());
    arabic("recordDamagedReason", Texts::recordDamagedReason());
    arabic("recordCannotOpenReason", Texts::recordCannotOpenReason());
    arabic("diskIoFault", Texts::diskIoFault());
    arabic("outOfMemory", Texts::outOfMemory());
    arabic("recordFault", Texts::recordFault());
    arabic("returnWaiting", Texts::returnWaiting());
    arabic("returnHandedOver", Texts::returnHandedOver());
    arabic("returnCredited", Texts::returnCredited());
    arabicList("returnsCsvColumns", Texts::returnsCsvColumns());
    arabic("returnsNothingWaiting", Texts::returnsNothingWaiting(w));
    arabic("returnCannotCancelCredited", Texts::returnCannotCancelCredited(7));
    arabic("returnCancelButton", Texts::returnCancelButton());
    arabic("returnCancelQuestion", Texts::returnCancelQuestion(7, w, 2, u"44.05"_qs));
    arabic("returnCancelledDone", Texts::returnCancelledDone(7));
    arabic("returnCorrectCreditQuestion", Texts::returnCorrectCreditQuestion(7, w));
    arabic("returnsWindowTitle", Texts::returnsWindowTitle());
    arabic("returnsButton", Texts::returnsButton());
    arabic("returnsCompaniesHeading", Texts::returnsCompaniesHeading());
    arabic("returnsListHeading", Texts::returnsListHeading());
    arabic("returnsCompaniesTab", Texts::returnsCompaniesTab());
    arabic("returnsListTab", Texts::returnsListTab());
    arabicList("returnsCompanyColumns", Texts::returnsCompanyColumns());
    arabic("returnHandOverButton", Texts::returnHandOverButton());
    arabic("returnCreditButton", Texts::returnCreditButton());
    arabic("returnChooseCompany", Texts::returnChooseCompany());
    arabic("returnChooseReturn", Texts::returnChooseReturn());
    arabic("returnHandOverPrompt", Texts::returnHandOverPrompt(w, 3, u"12.5"_qs));
    arabic("returnHandedOverDone", Texts::returnHandedOverDone(7, 3, u"12.5"_qs));
    arabic("returnCreditNumberPrompt", Texts::returnCreditNumberPrompt(7, w));
    arabic("returnCreditDatePrompt", Texts::returnCreditDatePrompt());
    arabic("returnCreditAmountPrompt", Texts::returnCreditAmountPrompt(u"12.5"_qs));
    arabic("returnBadDate", Texts::returnBadDate(w));
    arabic("returnCreditZeroQuestion", Texts::returnCreditZeroQuestion(u"44.05"_qs));
    arabic("returnCreditLargeQuestion", Texts::returnCreditLargeQuestion(u"1000"_qs, u"44.05"_qs));
    arabic("returnCreditAmountAgain", Texts::returnCreditAmountAgain());
    arabic("returnCreditDateBeforeHandOver",
           Texts::returnCreditDateBeforeHandOver(u"2024-03-01"_qs, u"2024-03-09"_qs));
    arabic("returnCreditDateAfterToday",
           Texts::returnCreditDateAfterToday(u"2024-05-01"_qs, u"2024-04-01"_qs));
    arabic("returnHandOverDateAfterToday",
           Texts::returnHandOverDateAfterToday(u"2024-05-01"_qs, u"2024-04-01"_qs));
    arabic("returnsRecordBadCredit", Texts::returnsRecordBadCredit(7));
    arabic("returnCreditedDone", Texts::returnCreditedDone(7, u"12.5"_qs, u"-1"_qs));
    arabic("returnsCsvTitle", Texts::returnsCsvTitle(), {u"CSV"_qs});
    arabic("returnRowsCsvButton", Texts::returnRowsCsvButton(), {u"CSV"_qs});
    arabic("returnRowsCsvTitle", Texts::returnRowsCsvTitle(), {u"CSV"_qs});
    arabicList("returnRowsCsvColumns", Texts::returnRowsCsvColumns());
    arabic("returnWaitingSheetButton", Texts::returnWaitingSheetButton(), {u"PDF"_qs});
    arabic("countOfDays", Texts::countOfDays(11));
    arabic("accountTab", Texts::accountTab());
    arabic("accountHeading", Texts::accountHeading());
    for (int i = 0; i < Texts::accountColumns().size(); ++i)
        arabic(("accountColumns/" + QByteArray::number(i)).constData(), Texts::accountColumns().at(i));
    arabic("accountTotalRow", Texts::accountTotalRow());
    arabic("accountAgeLimitLabel", Texts::accountAgeLimitLabel());
    arabic("accountAgeLimitNotSaved", Texts::accountAgeLimitNotSaved(w));
    arabic("accountChooseCompany", Texts::accountChooseCompany());
    arabic("returnAgeColumn", Texts::returnAgeColumn());
    arabic("returnOverdueNote", Texts::returnOverdueNote(61, 60));
    arabic("statementPdfButton", Texts::statementPdfButton(), {u"PDF"_qs});
    arabic("statementPrintButton", Texts::statementPrintButton());
    arabic("statementNoReturns", Texts::statementNoReturns(w));
    arabic("statementHeading", Texts::statementHeading());
    for (int i = 0; i < Texts::statementColumns().size(); ++i)
        arabic(("statementColumns/" + QByteArray::number(i)).constData(), Texts::statementColumns().at(i));
    arabic("statementTotalsCaption", Texts::statementTotalsCaption());
    arabic("statementSheetsTotal", Texts::statementSheetsTotal());
    arabic("statementCreditsTotal", Texts::statementCreditsTotal());
    arabic("statementShortfallTotal", Texts::statementShortfallTotal());
    arabic("statementBalance", Texts::statementBalance());
    arabic("statementUsage", Texts::statementUsage(),
           {u"ex"_qs, u"report"_qs, u"data"_qs, u"statement"_qs, u"company"_qs});
    arabic("statementOutputIsDataFolder", Texts::statementOutputIsDataFolder(), {u"Files"_qs});
    arabic("statementUnknownCompanies", Texts::statementUnknownCompanies({w}, {w}));
    arabic("statementNothingRecorded", Texts::statementNothingRecorded());
    arabic("returnPrintSheetButton", Texts::returnPrintSheetButton());
    arabic("returnSheetPdfButton", Texts::returnSheetPdfButton(), {u"PDF"_qs});
    arabic("returnRowReleased", Texts::returnRowReleased());
    arabic("supplierSheetReturnNumberLabel", Texts::supplierSheetReturnNumberLabel());
    arabic("supplierSheetBranchColumn", Texts::supplierSheetBranchColumn());
    arabic("returnsCsvUsage", Texts::returnsCsvUsage(),
           {u"ex"_qs, u"report"_qs, u"data"_qs, u"returns"_qs, u"csv"_qs, u"CSV"_qs, u"per"_qs, u"drug"_qs});
    arabic("commandDataFolderTwice", Texts::commandDataFolderTwice(w));
    arabic("returnsCsvCompanyRefused", Texts::returnsCsvCompanyRefused(), {u"company"_qs});
    arabic("returnsCsvOutputIsDataFolder", Texts::returnsCsvOutputIsDataFolder(), {u"Files"_qs});
    return all;
}

bool hasArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0620 && c.unicode() <= 0x064A; });
}

} // namespace

class TestTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("latin");
        for (const CatalogueText& entry : catalogue())
            QTest::newRow(qPrintable(entry.tag)) << entry.text << entry.english << entry.latin;
    }

    // Every text is there, filled in, and Arabic unless it is English by design.
    void catalogueText() {
        QFETCH(QString, text);
        QFETCH(bool, english);
        QFETCH(QStringList, latin);
        QVERIFY(!text.trimmed().isEmpty());
        QVERIFY2(!text.contains(QRegularExpression(u"%\\d"_qs)), qPrintable(text));
        if (english) {
            QVERIFY2(!hasArabicLetter(text), qPrintable(text));
            return;
        }
        QVERIFY2(hasArabicLetter(text), qPrintable(text));
        QRegularExpressionMatchIterator words = QRegularExpression(u"[A-Za-z]+"_qs).globalMatch(text);
        while (words.hasNext()) {
            const QString word = words.next().captured();
            QVERIFY2(latin.contains(word), qPrintable(u"Latin \"%1\" in: %2"_qs.arg(word, text)));
        }
    }

    // A text added to the catalogue without a row above would go unchecked.
    // A command keeps the record's fault and its advice, not the window's
    // line on the book that keeps working.
    void commandRecordFaultDropsTheWindowsLine() {
        const QString path = u"/d/Files/returns.db"_qs;
        for (const QString& message : {Texts::returnsRecordDamaged(path), Texts::returnsRecordNewer(path),
                                       Texts::returnsRecordForeign(path),
                                       Texts::returnsRecordCannotOpen(path, Texts::recordCannotOpenReason()),
                                       Texts::returnsRecordReadFailed(path, Texts::recordDamagedReason())}) {
            QVERIFY(message.contains(u"الدفتر يعمل"_qs));
            QCOMPARE(Texts::commandRecordFault(message), message.section(u'\n', 0, 0));
        }
        const QString inUse = Texts::returnsRecordInUse(path);
        QCOMPARE(Texts::commandRecordFault(inUse), inUse);
    }

    // The sheets' command tells a file of batches it cannot read by the
    // fault's first line and that the batches are left out, whichever fault.
    void sheetsWithoutBatchesKeepTheFaultOnly() {
        const QString path = u"/d/Files/packmarks.db"_qs;
        for (const QString& fault :
             {Texts::packMarksDamaged(path), Texts::packMarksNewer(path),
              Texts::packMarksCannotOpen(path, Texts::recordCannotOpenReason()), Texts::packMarksInUse(path),
              Texts::packMarksReadFailed(path, Texts::recordDamagedReason())}) {
            const QStringList lines = Texts::supplierSheetsWithoutBatches(fault).split(u'\n');
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], fault.section(u'\n', 0, 0));
            QVERIFY(lines[0].contains(path));
        }
    }

    void everyTextIsChecked() {
        QFile source(u":/texts.cpp"_qs);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QSet<QString> checked;
        for (const CatalogueText& entry : catalogue())
            checked.insert(entry.tag.section(u'/', 0, 0));
        const QRegularExpression function(u"^[\\w<>:]+ (\\w+)\\("_qs, QRegularExpression::MultilineOption);
        QRegularExpressionMatchIterator found = function.globalMatch(QString::fromUtf8(source.readAll()));
        int functions = 0;
        while (found.hasNext()) {
            const QString name = found.next().captured(1);
            ++functions;
            if (name != u"counted") // the form picker, checked through its nouns below
                QVERIFY2(checked.contains(name), qPrintable(name));
        }
        QVERIFY(functions > 100); // the pattern still finds the catalogue's functions
    }

    void countForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 drugs") << Texts::countOfDrugs(0) << u"0 دواء"_qs;
        QTest::newRow("1 drug") << Texts::countOfDrugs(1) << u"دواء واحد"_qs;
        QTest::newRow("2 drugs") << Texts::countOfDrugs(2) << u"دواءان"_qs;
        QTest::newRow("3 drugs") << Texts::countOfDrugs(3) << u"3 أدوية"_qs;
        QTest::newRow("10 drugs") << Texts::countOfDrugs(10) << u"10 أدوية"_qs;
        QTest::newRow("11 drugs") << Texts::countOfDrugs(11) << u"11 دواء"_qs;
        QTest::newRow("99 drugs") << Texts::countOfDrugs(99) << u"99 دواء"_qs;
        QTest::newRow("100 drugs") << Texts::countOfDrugs(100) << u"100 دواء"_qs;
        QTest::newRow("101 drugs") << Texts::countOfDrugs(101) << u"101 دواء"_qs;
        QTest::newRow("102 drugs") << Texts::countOfDrugs(102) << u"102 دواء"_qs;
        QTest::newRow("103 drugs") << Texts::countOfDrugs(103) << u"103 أدوية"_qs;
        QTest::newRow("12000 drugs") << Texts::countOfDrugs(12000) << u"12000 دواء"_qs;
        // 11 to 99 and 100 differ in writing where the noun takes the alif of
        // the accusative.
        QTest::newRow("1 column") << Texts::countOfColumns(1) << u"عمود واحد"_qs;
        QTest::newRow("65 columns") << Texts::countOfColumns(65) << u"65 عمودا"_qs;
        QTest::newRow("100 columns") << Texts::countOfColumns(100) << u"100 عمود"_qs;
        QTest::newRow("111 columns") << Texts::countOfColumns(111) << u"111 عمودا"_qs;
        QTest::newRow("2 companies") << Texts::countOfCompanies(2) << u"شركتان"_qs;
        QTest::newRow("2 faults") << Texts::countOfFaults(2) << u"خطآن"_qs;
        // Whole phrases whose adjective agrees with the count.
        QTest::newRow("1 more fault") << Texts::drugListMoreFaults(1) << u"وخطأ واحد آخر.\n"_qs;
        QTest::newRow("2 more faults") << Texts::drugListMoreFaults(2) << u"وخطآن آخران.\n"_qs;
        QTest::newRow("5 more faults") << Texts::drugListMoreFaults(5) << u"و5 أخطاء أخرى.\n"_qs;
        QTest::newRow("20 more faults") << Texts::drugListMoreFaults(20) << u"و20 خطأ آخر.\n"_qs;
        // Counts inside messages.
        QTest::newRow("one company listed")
            << Texts::supplierHeading(1) << u"الأدوية المرتجعة في كل صفحات التقرير حسب الشركة: شركة واحدة"_qs;
        QTest::newRow("update of 3 drugs")
            << Texts::drugUpdateDone(3) << u"تم تحديث قاعدة الأدوية: 3 أدوية"_qs;
        QTest::newRow("text of 105 characters") << Texts::textTooLongInColumn(u"\"الاسم\""_qs, 100, 105)
                                                << u"النص في العمود \"الاسم\" أطول من 100 حرف (105 أحرف)"_qs;
    }

    void countForms() {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    void cleanText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::newRow("padded field") << u"Panorel"_qs + QString(93, u' ') << u"Panorel"_qs;
        QTest::newRow("never assigned") << QString(100, QChar(0)) << QString();
        QTest::newRow("inner space stays") << u"  a b  "_qs << u"a b"_qs;
        QTest::newRow("inner NUL joins") << u"a"_qs + QChar(0) + u"b"_qs << u"ab"_qs;
        QTest::newRow("leading tab stays") << u"\tab "_qs << u"\tab"_qs;
        QTest::newRow("line feed stays") << u" a\n"_qs << u"a\n"_qs;
        QTest::newRow("NUL between spaces at the end") << u"ab "_qs + QChar(0) + u" "_qs << u"ab"_qs;
        QTest::newRow("no-break space stays") << u"\u00a0a"_qs << u"\u00a0a"_qs;
        QTest::newRow("only spaces") << u"   "_qs << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("arabic") << u" \u062f\u0648\u0627\u0621 "_qs << u"\u062f\u0648\u0627\u0621"_qs;
    }

    void cleanText() {
        QFETCH(QString, text);
        QTEST(CleanText(text), "clean");
    }

    void everyByteRoundTrips() {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        const QString decoded = DecodeCp1256(all);
        QCOMPARE(decoded.size(), 256);
        QVERIFY(IsCp1256Text(decoded));
        QCOMPARE(EncodeCp1256(decoded), all);
        // Spot checks of the code page: ASCII as is, Arabic letters where 1256 has them.
        QCOMPARE(decoded.at(0x41), QChar(u'A'));
        QCOMPARE(decoded.at(0xC7), QChar(u'\u0627')); // alef
        QCOMPARE(decoded.at(0xE1), QChar(u'\u0644')); // lam
        QCOMPARE(decoded.at(0x80), QChar(u'\u20ac')); // euro sign
        QCOMPARE(decoded.at(0), QChar(0));
    }

    // The program's own table gives the very characters the system codec
    // gives, byte for byte, where the system has one (Qt with ICU).
    void tableMatchesSystemCodec() {
        QStringDecoder decoder("windows-1256");
        if (!decoder.isValid())
            QSKIP("this Qt has no windows-1256 codec to compare with");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString expected = decoder.decode(QByteArrayView(&byte, 1));
            decoder.resetState();
            const QString decoded = DecodeCp1256(&byte, 1);
            if (decoded != expected)
                QFAIL(qPrintable(
                    u"byte 0x%1: U+%2, the system codec says U+%3"_qs.arg(b, 2, 16, QChar(u'0'))
                        .arg(decoded.at(0).unicode(), 4, 16, QChar(u'0'))
                        .arg(expected.isEmpty() ? 0 : expected.at(0).unicode(), 4, 16, QChar(u'0'))));
        }
    }

    void arabicTextRoundTrips() {
        const QString text =
            u"\u0635\u064a\u062f\u0644\u064a\u0629 \u0627\u0644\u0634\u0641\u0627\u0621 12.5"_qs;
        QVERIFY(IsCp1256Text(text));
        const QByteArray bytes = EncodeCp1256(text);
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(DecodeCp1256(bytes), text);
    }

    void foreignCharactersBecomeQuestionMarks() {
        const QString text = u"a\u4e2db\U0001F600"_qs; // CJK and an emoji (two UTF-16 units)
        QVERIFY(!IsCp1256Text(text));
        QCOMPARE(Cp1256Byte(QChar(u'\u4e2d')), -1);
        QCOMPARE(EncodeCp1256(text), QByteArray("a?b??"));
    }

    void fixedTextAssignCutPad() {
        FixedText<7> field;
        QVERIFY(field.isEmpty());
        QCOMPARE(field.raw(), QString(7, QChar(0)));
        QCOMPARE(field.text(), QString());

        field.assign(u"06-2015"_qs);
        QCOMPARE(QByteArray(field.bytes.data(), 7), QByteArray("06-2015"));
        field.assign(u"6-2015"_qs);
        QCOMPARE(QByteArray(field.bytes.data(), 7), QByteArray("6-2015 "));
        QCOMPARE(field.text(), u"6-2015"_qs);
        field.assign(u"06-20155"_qs);
        QCOMPARE(field.text(), u"06-2015"_qs);
        field.assign(QString());
        QCOMPARE(QByteArray(field.bytes.data(), 7), QByteArray(7, ' '));
        QVERIFY(field.isEmpty());

        FixedText<5> arabic;
        arabic.assign(u"\u062f\u0648\u0627\u0621\u0627\u062a"_qs);
        QCOMPARE(arabic.text(), u"\u062f\u0648\u0627\u0621\u0627"_qs);
        QCOMPARE(static_cast<unsigned char>(arabic.bytes[0]), 0xCFu);
    }

    // Bytes a foreign writer left behind: NULs inside and behind the text.
    void fixedTextWithNuls() {
        FixedText<6> field;
        const char stored[6] = {'a', '\0', 'b', ' ', '\0', '\0'};
        std::copy(std::begin(stored), std::end(stored), field.bytes.begin());
        QVERIFY(!field.isEmpty());
        QCOMPARE(field.text(), u"ab"_qs);
        const char blank[6] = {' ', '\0', ' ', '\0', ' ', ' '};
        std::copy(std::begin(blank), std::end(blank), field.bytes.begin());
        QVERIFY(field.isEmpty());
        QCOMPARE(field.text(), QString());
    }

    // The About box names the version and the maker of the top CMakeLists.txt,
    // each in its place.
    void aboutTextNamesVersionAndMaker() {
        const QStringList lines = AboutText().split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("الإصدار " EX_PROJECT_VERSION)));
        QVERIFY(lines.last().contains(QStringLiteral(EX_COMPANY)));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
