// Times the npm peers over a corpus file: node peers.js TOOL FILE. Prints "seconds lines".
// The library is loaded and warmed on one line before the clock starts.
'use strict';
const fs = require('fs');
const [tool, file] = process.argv.slice(2);
const lines = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.length > 0);
let run;
if (tool === 'pinyin-pro') {
  const { pinyin } = require('pinyin-pro');
  run = (line) => pinyin(line);
} else if (tool === 'napi-pinyin') {
  const { pinyin } = require('@napi-rs/pinyin');
  run = (line) => pinyin(line);
} else if (tool === 'to-jyutping') {
  const ToJyutping = require('to-jyutping');
  run = (line) => ToJyutping.getJyutpingText(line);
} else {
  console.error('unknown tool ' + tool);
  process.exit(2);
}
run(lines[0]);
const start = process.hrtime.bigint();
let total = 0;
for (const line of lines) total += String(run(line)).length;
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(seconds.toFixed(3) + ' ' + lines.length + ' ' + total);
