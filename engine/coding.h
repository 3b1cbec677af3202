// The coding engine: code table, cleaning, counting, encoding and the two
// layouts of the output. Standard C++ only; text is std::string of
// Windows-1252 bytes, in which a NUL byte is an ordinary character.
#pragma once

#include "engine/code_generation.h"
#include "engine/code_table.h"
#include "engine/layout_toggle.h"
#include "engine/symbol_counting.h"
#include "engine/text_cleaning.h"
