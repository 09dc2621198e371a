/*
 * Numbers the system languages from 0 in the order written, so an entry inserted or moved shifts
 * the numbers after it and changes what stored values mean.
 */
#pragma once

#include <cstdint>

namespace ironwake {

// The languages that a device can report. The server stores these numbers.
enum class EngineSystemLanguage : int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    // Shares the number 18 with Hungarian, and Icelandic goes on with 19.
    Hugarian = Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

}  // namespace ironwake
