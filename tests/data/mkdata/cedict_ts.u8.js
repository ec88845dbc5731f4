module.exports = `# CC-CEDICT (a few entries, with damaged lines)
#! format=ts
了 了 [le5] /(completed action marker)/
了 了 [liao3] /to finish/
瞭 了 [liao3] /clear/
了解 了解 [liao3 jie3] /to understand/
行 行 [hang2] /row/
行 行 [xing2] /to walk/
行人 行人 [xing2 ren2] /pedestrian/
銀行 银行 [yin2 hang2] /bank/
行行 行行 [hang2 hang2] /every profession/
行行 行行 [xing2 xing2] /resolute/
發 发 [fa1] /to send out/
髮 发 [fa4] /hair/
發展 发展 [fa1 zhan3] /development/
乾 干 [gan1] /dry/
干 干 [gan1] /to concern/
幹 干 [gan4] /to do/
乾 乾 [qian2] /heaven/
乾淨 干净 [gan1 jing4] /clean/
若干 若干 [ruo4 gan1] /a certain number/
好 好 [hao3] /good/
好人 好人 [hao3 ren2] /good person/
好客 好客 [hao4 ke4] /hospitable/
中國 中国 [Zhong1 guo2] /China/
一下兒 一下儿 [yi1 xia4 r5] /a bit/
亞當·斯密 亚当·斯密 [Ya4 dang1 · Si1 mi4] /Adam Smith/
女 女 [nu:3] /female/
人 人 [ren2] /person/
銀 银 [yin2] /silver/
引號 引号 [yin3 hao4] /the \`quote\` mark/
a line without brackets /at all/
中 中 [zhong1 /no closing bracket/
中文 中 [Zhong1 wen2] /traditional and simplified of different lengths/
中 中 [zhong1] no definitions
`;
