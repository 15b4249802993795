#pragma once

// Texts that stand in more than one bank, character for character. Each is
// written once, in the file of the banks that first needed it, and used by
// every bank that shows it.
#include "banks/shared/FiqhAndSiraTexts.h"
#include "banks/shared/HistoryAndScienceTexts.h"
#include "banks/shared/MiscellanyAndWorldTexts.h"
#include "banks/shared/QuranAndHadithTexts.h"
#include "banks/shared/WhoIsHeAndLanguageTexts.h"
