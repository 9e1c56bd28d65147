#include <gtest/gtest.h>

#include "text/UrlText.h"

namespace zovk {
namespace {

TEST(UrlText, EscapesWhatHasAMeaningOfItsOwnInAFileAddress) {
  EXPECT_EQ(withPathEncoding("/home/player/a b#1?2%3\".html"),
            "/home/player/a%20b%231%3F2%253%22.html");
  EXPECT_EQ(withPathEncoding("/plain/ZOVKPopup_1_2_3_abc.html"), "/plain/ZOVKPopup_1_2_3_abc.html");
  EXPECT_EQ(withPathEncoding("it's"), "it's");
  EXPECT_EQ(withPathEncoding("\xe4\xb8\xad"), "%E4%B8%AD");
  EXPECT_EQ(withPathEncoding(""), "");
}

TEST(UrlText, GivesSchemeAndHostAsTheyAreWritten) {
  const auto parts = [](const char* url) {
    const UrlParts found = partsOfUrl(url);
    return found.scheme + "|" + found.host;
  };
  EXPECT_EQ(parts("HTTPS://user:pass@S.example:8080/a?b#c"), "HTTPS|S.example");
  EXPECT_EQ(parts("game://__a_b__"), "game|__a_b__");
  EXPECT_EQ(parts("https://s.example/a b{}\xff"), "https|s.example");
  EXPECT_EQ(parts("https://s.example\\other.example/"), "https|s.example");
  EXPECT_EQ(parts("https://%5F_bridge_loaded__/"), "https|%5F_bridge_loaded__");
  EXPECT_EQ(parts("mailto:a@b.example"), "mailto|");
  EXPECT_EQ(parts("https:///a"), "https|");
  EXPECT_EQ(parts("https://a b/"), "https|");
  EXPECT_EQ(parts("no address"), "|");
  EXPECT_EQ(parts(""), "|");
}

TEST(UrlText, IsNotDecodedWhenItsEncodingIsBroken) {
  EXPECT_EQ(withoutPercentEncoding("a%20b"), "a b");
  EXPECT_EQ(withoutPercentEncoding(""), "");
  EXPECT_EQ(withoutPercentEncoding("%"), std::nullopt);
  EXPECT_EQ(withoutPercentEncoding("%4"), std::nullopt);
  EXPECT_EQ(withoutPercentEncoding("%gg"), std::nullopt);
  EXPECT_EQ(withoutPercentEncoding("%c3"), std::nullopt);
}

}  // namespace
}  // namespace zovk
