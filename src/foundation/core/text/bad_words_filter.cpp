/*
 * Reduces a word to lower-case letters and looks for it in two fixed lists. Only an exact match
 * counts, so "Ar-se 1" is caught as "arse", while "arsenal" passes.
 */
#include "foundation/core/text/bad_words_filter.h"

#include <algorithm>
#include <string>

#include "foundation/core/text/letter_case.h"
#include "foundation/core/text/text_cleaning.h"

namespace ironwake::BadWordsFilter {
namespace {

// Entries are in lower case and hold none of the characters that are dropped from the word.
constexpr std::string_view kEnglish[] = {
    "arse",   "arsehole", "asshole",      "bastard", "bitch", "bollocks", "bullshit", "cunt",   "dickhead", "fuck",
    "fucker", "fucking",  "motherfucker", "piss",    "shit",  "slut",     "twat",     "wanker", "whore"};

// Common spellings in Latin letters are entries of their own, since nothing here transliterates.
constexpr std::string_view kRussian[] = {"блядь",   "говно", "дерьмо", "жопа",  "мудак", "пизда",
                                         "сволочь", "сука",  "хуй",    "шлюха", "blyad", "blyat",
                                         "govno",   "mudak", "pizda",  "suka",  "zhopa"};

}  // namespace

bool IsBadWord(std::string_view word) {
    std::string letters = ToLower(word);
    // A word of only blanks, digits and hyphens ends up empty and matches no entry.
    std::erase_if(letters, [](char c) { return c == ' ' || c == '-' || IsDigit(c); });
    return std::ranges::count(kEnglish, letters) > 0 || std::ranges::count(kRussian, letters) > 0;
}

}  // namespace ironwake::BadWordsFilter
