/*
 * Checks that text can be escaped, stored between separators, split and restored unchanged. Short
 * texts are tried exhaustively, and fixed examples pin the order of the steps.
 */
#include <gtest/gtest.h>

#include "prefs/PrefsEscaping.h"

namespace {

using namespace Zenthrop;

// Every text over the characters that matter, up to six long, survives escaping and back, and its
// escaped form never holds an entry or field separator.
TEST(Escaping, EveryShortTextOfSeparatorsAndBackslashesRoundTrips) {
    const std::string alphabet = "\\;: a";
    std::vector<std::string> texts = {""};
    for (size_t begin = 0, length = 0; length < 6; ++length) {
        const size_t end = texts.size();
        // Extends only the texts of the previous length, from begin to end, by each of the five
        // characters: 19531 texts in the end.
        for (size_t i = begin; i < end; ++i)
            for (char c : alphabet) texts.push_back(texts[i] + c);
        begin = end;
    }
    for (const auto& text : texts) {
        const std::string escaped = EscapeNonSeperators(text, seperators);
        ASSERT_EQ(DeEscapeNonSeperators(escaped, seperators), text) << text;
        // The added blanks matter: a text that starts or ends with a separator character could
        // otherwise complete one with its neighbours.
        ASSERT_EQ((" " + escaped + " ").find(" ; "), std::string::npos) << text;
        ASSERT_EQ((" " + escaped + " ").find(" : "), std::string::npos) << text;
    }
}

TEST(Escaping, AppliesItsStepsInOrder) {
    // Backslashes are doubled first, or those added for the separators would be doubled too.
    EXPECT_EQ(EscapeNonSeperators("a\\;b:c", seperators), "a\\\\\\;b\\:c");
    EXPECT_EQ(DeEscapeNonSeperators("a\\\\\\;b\\:c", seperators), "a\\;b:c");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
}

TEST(Escaping, SplitKeepsOrDropsEmptyPieces) {
    EXPECT_EQ(split(" : x :  : ", " : ", false), (std::vector<std::string_view>{"", "x", "", ""}));
    EXPECT_EQ(split(" ; x ;  ; ", " ; ", true), (std::vector<std::string_view>{"x"}));
    EXPECT_TRUE(split("", " ; ", true).empty());
}

}  // namespace
