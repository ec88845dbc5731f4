#pragma once

// The order of the shipped dictionary's entries: by the frequency rank of their text, and among
// the entries of one text the usual one first, since look-ups, annotation and conversion show the
// first entry of a text.

#include "mkdata/source_model.h"

#include <QStringList>
#include <QStringView>
#include <vector>

namespace qv::mkdata {

// A sense that only points elsewhere or is of no use to a reader today: a variant ("old variant
// of 和[he2]"), a part of another word ("used in ..."), "see ...", an abbreviation, a surname, an
// old name, an archaic sense.
[[nodiscard]] bool IsCrossReferenceSense(QStringView Sense);
// Some sense of the entry is neither a cross-reference nor a list of measure words ("CL:").
[[nodiscard]] bool HasRealSense(const QStringList& Senses);

// The indexes of Model.Words in the order they are written. Texts in order of frequency rank
// (texts the list lacks after, in source order). Among the entries of one simplified text: those
// with a real sense before pure cross-references; lower case before capitalised names; a full
// word before a neutral-tone suffix of a character that also has the full tone (子 zi3 before
// zi5); then the usual reading (the characters' reading order: Unihan's most customary reading,
// then how often frequent words read a character so); then the usual traditional form of that
// reading (a form outside the character tables last); then source order.
[[nodiscard]] std::vector<std::size_t> ShippedEntryOrder(const TSourceModel& Model);

} // namespace qv::mkdata
