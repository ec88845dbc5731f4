// Per-character readings of the peer tools over a corpus file, one line of output per input line:
// node peer_readings.js mandarin|cantonese FILE. Each output line is a JSON array with one entry
// per UTF-16 code unit of the input line: the reading, or "" where the peer gives none.
'use strict';
const fs = require('fs');
const [language, file] = process.argv.slice(2);
const lines = fs.readFileSync(file, 'utf8').split('\n');
if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
let read;
if (language === 'mandarin') {
  const { pinyin } = require('pinyin-pro');
  read = (line) => pinyin(line, { type: 'all', toneType: 'num' }).map((c) => [c.origin, c.isZh ? c.pinyin : '']);
} else if (language === 'cantonese') {
  const ToJyutping = require('to-jyutping');
  read = (line) => ToJyutping.getJyutpingList(line).map(([c, r]) => [c, r || '']);
} else {
  console.error('usage: node peer_readings.js mandarin|cantonese FILE');
  process.exit(2);
}
const out = [];
for (const line of lines) {
  const units = [];
  for (const [origin, reading] of read(line)) {
    units.push(reading);
    for (let i = 1; i < origin.length; ++i) units.push(''); // a character outside the BMP
  }
  out.push(JSON.stringify(units));
}
process.stdout.write(out.join('\n') + '\n');
