#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the long seed inputs of the clean_text fuzz target into
fuzz/corpus/clean_text/long_*: texts at the cleaning's working-length limit
of 65,534 characters, or one past it, which a fuzzer would not grow to on its
own. The files are kept in the repository, so that the corpus works as it is;
run this only to change them. Texts are Windows-1252 bytes.

Usage: fuzz/make_long_seeds.py
"""
from pathlib import Path

LIMIT = 65534
WORDS = {ord(d): w for d, w in zip("0123456789", ["NULL", "EINS", "ZWEI", "DREI", "VIER",
                                                 "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"])}
WORDS.update({c: "AE" for c in (0xC4, 0xE4)})
WORDS.update({c: "OE" for c in (0xD6, 0xF6)})
WORDS.update({c: "UE" for c in (0xDC, 0xFC)})
WORDS[0xDF] = "SZ"
SYMBOLS = set(b" ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:-#")


def length_change(byte):
    """What one input character does to the working text's length."""
    upper = byte - 32 if ord("a") <= byte <= ord("z") else byte
    if upper in SYMBOLS:
        return 0
    return len(WORDS[upper]) - 1 if upper in WORDS else -1


def largest_working_length(text):
    """The largest length any report of the cleaning carries (the prefix
    sums of the length changes, after at least one character)."""
    length, largest = len(text), 0
    for byte in text:
        length += length_change(byte)
        largest = max(largest, length)
    return largest


def cycle(unit, size):
    return (unit * (size // len(unit) + 1))[:size]


def grown_to_limit(unit):
    """`unit` repeated as often as the cleaning stays within the limit, then
    A's behind it, each of which adds one to the largest working length, so
    that the largest is exactly the limit."""
    low, high = 0, LIMIT // len(unit) + 1  # the largest fits with `low` units, not with `high`
    while high - low > 1:
        middle = (low + high) // 2
        if largest_working_length(unit * middle) <= LIMIT:
            low = middle
        else:
            high = middle
    text = unit * low
    return text + b"A" * (LIMIT - largest_working_length(text))


# A German text with CR LF line breaks, digits, umlauts and ß, kept and
# removed marks: every kind of step, in a realistic mix.
MIXED_LINES = ("Größe 3: über 12 Äpfel, 7 Öfen & 45 Bäume!\r\n"
               "Straße Nr. 9 (Süd) - Maß 0,5 l; Preis: 6 €.\r\n"
               "\tZwei Wörter # Café \"Übermaß\" 8/10?\r\n").encode("cp1252")

SEEDS = {
    # Digits that grow to exactly the limit and one past it: each word has
    # 4 to 6 letters, 44 for a run of 0-9, and 1489 runs give 65,516.
    "long_digits_to_limit": b"0123456789" * 1489 + b"7012",
    "long_digits_past_limit": b"0123456789" * 1489 + b"5701",
    # Every umlaut and ß grows by one: 32,767 of them reach the limit.
    "long_umlauts_to_limit": cycle("äöüßÄÖÜ".encode("cp1252"), LIMIT // 2),
    # Nothing but line breaks, the longest input: every step removes.
    "long_crlf_run": b"\r\n" * (LIMIT // 2),
    # The limit reached in the middle: the digits grow to it, the line
    # breaks behind them then shrink the text again.
    "long_digits_then_crlf": b"1" * 8192 + b"\r\n" * 16383,
    # A removal whose moved-up character is written out in the same step,
    # over and over: a line break before every digit and umlaut.
    "long_crlf_before_written_out": grown_to_limit(
        b"".join(b"\r\n" + bytes([c]) for c in b"0123456789\xe4\xf6\xfc\xdf\xc4\xd6\xdc")),
    "long_mixed_text_to_limit": grown_to_limit(MIXED_LINES),
}


def main():
    folder = Path(__file__).resolve().parent / "corpus" / "clean_text"
    for name, text in SEEDS.items():
        largest = largest_working_length(text)
        assert len(text) <= LIMIT and max(len(text), largest) in (LIMIT, LIMIT + 1), name
        (folder / name).write_bytes(text)
        print(f"{name}: {len(text)} bytes, largest working length {largest}")


if __name__ == "__main__":
    main()
