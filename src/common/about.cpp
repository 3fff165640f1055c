#include "common/about.h"

#include "common/texts.h"
#include "common/version.h"

QString AboutText() {
    return Texts::aboutProgram(QString::fromLatin1(ProgramVersion), QString::fromUtf8(ProgramCopyright));
}
