// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The coding engine: code table, cleaning, counting, encoding, the two
// layouts of the output, the evaluation of a coded text with its codes as
// trees, and the records of a cleaning's and a coding's steps. Standard C++
// only; text is std::string of Windows-1252 bytes, in which a NUL byte is an
// ordinary character.
#pragma once

#include "engine/bit_reading.h"
#include "engine/block_ambiguity.h"
#include "engine/clean_step_record.h"
#include "engine/code_figures.h"
#include "engine/code_generation.h"
#include "engine/code_table.h"
#include "engine/code_tree.h"
#include "engine/encode_step_record.h"
#include "engine/evaluation.h"
#include "engine/group_decoding.h"
#include "engine/huffman_code.h"
#include "engine/huffman_steps.h"
#include "engine/layout_toggle.h"
#include "engine/symbol_counting.h"
#include "engine/symbol_rows.h"
#include "engine/text_cleaning.h"
