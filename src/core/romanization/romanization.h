#pragma once

// The romanization rules in one include: schemes, syllables and tone marks, Mandarin formatting,
// Cantonese conversion, collation, search keys, stored forms, scheme detection, HTML entities and
// character classes.
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/html_entities.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_collation.h"
#include "core/romanization/rom_display.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/scheme_detection.h"
#include "core/romanization/search_keys.h"
#include "core/romanization/spelling_tables.h"
#include "core/romanization/stored_form.h"
#include "core/romanization/syllable_inventory.h"
#include "core/romanization/syllables.h"
#include "core/romanization/tone_marks.h"
#include "core/romanization/yale_tone_marks.h"
