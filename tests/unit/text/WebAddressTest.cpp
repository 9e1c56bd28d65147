#include <vector>

#include <gtest/gtest.h>

#include "text/WebAddress.h"

namespace zovk {
namespace {

std::string textOf(std::string_view url) {
  const auto address = readWebAddress(url);
  return address ? address->text : "unreadable";
}
std::string pathOf(std::string_view url) {
  const auto address = readWebAddress(url);
  return address ? address->path : "unreadable";
}

TEST(WebAddress, StandsAsItWasGivenWhereItIsPlain) {
  for (const char* url :
       {"https://s.example/a/b?x=1#y", "http://user:pass@s.example:8080/a", "https://s.example",
        "https://s.example?a=1", "http://[::1]:80/", "http://127.0.0.1.s.example:8080/a",
        "HTTP://S.example/A", "http://s.example//a/", "http://s.example/%E4%B8%AD%2f%2F",
        "http://s_1.example/a;b=c,d:e@f!$&'()*+~"}) {
    EXPECT_EQ(textOf(url), url);
  }
}

TEST(WebAddress, KeepsAQueryWhateverIsInIt) {
  for (const char* query : {"?x=a|b", "?x=[1]", "?q=\xe4\xb8\xad", "?x=50%", "?x=%zz&y", "?x={\"}",
                            "?x=/../y", "?a#b#c", "?\xff"}) {
    const std::string url = std::string("https://s.example/vip") + query;
    EXPECT_EQ(textOf(url), url);
    EXPECT_EQ(pathOf(url), "/vip");
  }
}

TEST(WebAddress, HasItsPathEncodedWhereThatIsNeeded) {
  EXPECT_EQ(textOf("http://s.example/a|b[1]/\xe4\xb8\xad?x"),
            "http://s.example/a%7Cb%5B1%5D/%E4%B8%AD?x");
  EXPECT_EQ(textOf("http://s.example/50%/%4/%zz/%41"), "http://s.example/50%25/%254/%25zz/%41");
  EXPECT_EQ(textOf("http://s.example/a\\b"), "http://s.example/a%5Cb");
}

TEST(WebAddress, GivesItsPathDecoded) {
  EXPECT_EQ(pathOf("https://s.example/a/b?x=1#y"), "/a/b");
  EXPECT_EQ(pathOf("https://s.example/a%20b/%E4%B8%AD/\xe4\xb8\xad"),
            "/a b/\xe4\xb8\xad/\xe4\xb8\xad");
  EXPECT_EQ(pathOf("https://s.example/50%/a|b"), "/50%/a|b");
  EXPECT_EQ(pathOf("https://s.example/a/"), "/a/");
  EXPECT_EQ(pathOf("https://s.example/"), "/");
  EXPECT_EQ(pathOf("https://s.example"), "");
  EXPECT_EQ(pathOf("https://s.example#/a"), "");
}

TEST(WebAddress, HasNoDotSegments) {
  const std::vector<std::pair<const char*, const char*>> paths = {{"/x/../check/vip", "/check/vip"},
                                                                  {"/./a/./b", "/a/b"},
                                                                  {"/a/..", "/"},
                                                                  {"/a/b/.", "/a/b/"},
                                                                  {"/..", "/"},
                                                                  {"/../../a", "/a"},
                                                                  {"/a/%2e%2E/b/%2e/c", "/b/c"},
                                                                  {"/a//../b", "/a/b"},
                                                                  {"/...", "/..."},
                                                                  {"/.a/b..", "/.a/b.."}};
  for (const auto& [given, sent] : paths) {
    EXPECT_EQ(textOf(std::string("http://s.example") + given),
              std::string("http://s.example") + sent);
    EXPECT_EQ(pathOf(std::string("http://s.example") + given + "?x"), sent);
  }
}

TEST(WebAddress, GivesHostAndPort) {
  EXPECT_EQ(readWebAddress("HTTPS://user@S.Example:8080/a")->host, "s.example:8080");
  EXPECT_EQ(readWebAddress("http://[::1]/a:1")->host, "[::1]");
}

TEST(WebAddress, OfAHostInAnotherScriptIsReadable) {
  EXPECT_EQ(textOf("http://b\xc3\xbc"
                   "cher.example/a"),
            "http://b\xc3\xbc"
            "cher.example/a");
}

TEST(WebAddress, ThatCannotBeSentAsItIsMeantIsUnreadable) {
  for (const std::string& url :
       {std::string(), std::string("nonsense"), std::string("http://"), std::string("http:///a"),
        std::string("://a"), std::string("/a?b"), std::string("http:/a"), std::string("http://["),
        std::string("http://[broken/a"), std::string("http://a\\b/"),

        std::string("ftp://s.example/a"), std::string("file:///etc/passwd"),
        std::string("javascript:alert(1)"), std::string("http://s.example/a b"),
        std::string("http://s.example/a?b c"), std::string("http://s.example/a?b\n"),
        std::string("http://s.example/a?b\x7f"), std::string("http://s.example/a\0b", 20),
        std::string("http://s.example/a%00b")}) {
    EXPECT_EQ(readWebAddress(url), std::nullopt) << url;
  }
}

TEST(WebAddress, ReadAgainStaysWhatItIs) {
  for (const char* url :
       {"http://s.example/x/%2e./\xe4\xb8\xad/50%?x=50%", "http://s.example/a/.."}) {
    const auto once = readWebAddress(url);
    const auto twice = readWebAddress(once->text);
    EXPECT_EQ(twice->text, once->text);
    EXPECT_EQ(twice->path, once->path);
  }
}

}  // namespace
}  // namespace zovk
