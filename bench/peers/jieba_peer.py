"""Times jieba's default segmentation over a corpus file: python3 jieba_peer.py FILE.
Prints "seconds lines words". The dictionary is loaded before the clock starts."""
import sys
import time

import jieba

jieba.setLogLevel(60)
jieba.initialize()
with open(sys.argv[1], encoding="utf-8") as f:
    lines = [line.rstrip("\n") for line in f if line.strip()]
start = time.perf_counter()
words = 0
for line in lines:
    words += len(jieba.lcut(line))
print(f"{time.perf_counter() - start:.3f} {len(lines)} {words}")
