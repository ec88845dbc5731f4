#pragma once

// The dictionary entries of words that came with ruby readings.

namespace qv {

class TQVDocument;
class TQVWordAnalysis;

// Completes the document; then every word from `First` on whose ruby reading began with a capital
// and that has no entry (or stands in a title's or a quotation's punctuation) takes the entry with
// a capital reading when that entry's reading in `Scheme` is the ruby text, else the ruby text as
// its reading.
void TakeCapitalRubyEntries(TQVDocument& Doc, TQVWordAnalysis& Analysis, int First, int Scheme);

// Completes the document; then every word from `First` on that has a ruby reading and no entry
// takes the entry whose reading in `Scheme` matches the ruby reading (ReadingsMatch).
void TakeMatchingRubyEntries(TQVDocument& Doc, TQVWordAnalysis& Analysis, int First, int Scheme);

} // namespace qv
