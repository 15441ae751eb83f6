/*
 * Checks how Installations is read from and written to JSON. from_json takes either an object or
 * an array form and returns nullopt for anything else. to_json and to_pretty_json always write the
 * object form, with the members in the order list, last, standard. The tables run each input
 * through from_json and compare the whole value; the printer header makes failures show as compact
 * JSON. Further tests cover input nested a million levels deep and a round trip of a text full of
 * characters that need escaping.
 */
#include <gtest/gtest.h>

#include "installations/installations.h"
#include "installations_printer.h"

namespace vqn_app_lib::installations {
namespace {

using namespace std::string_literals;
using List = std::vector<std::string>;

// One accepted input and the value from_json must return for it. An expected value of {} is the
// default: an empty list with no last and no standard.
struct AcceptCase {
  std::string json;
  Installations expected;
};

TEST(InstallationsFromJson, AcceptsTheObjectAndTheArrayForm) {
  const AcceptCase cases[] = {
      {R"({"list":["https://a.example","https://b.example"],"last":"https://a.example","standard":null})",
       {List{"https://a.example", "https://b.example"}, "https://a.example", {}}},
      {R"({"list":[]})", {}},
      {R"({"standard":"s","last":"l","list":["x"]})", {List{"x"}, "l", "s"}},
      {R"({"list":["x"],"last":null})", {List{"x"}, {}, {}}},
      {R"({"extra":{"list":[1,{"k":null}],"last":2},"list":["x"],"n":-1.5e5,"t":true,"s":"v","z":null})",
       {List{"x"}, {}, {}}},
      {R"([["a","b"],"a"])", {List{"a", "b"}, "a", {}}},
      {R"([[],null,"s"])", {List{}, {}, "s"}},
      {" \t\r\n{\"list\":[]} \t\r\n", {}},
      {R"({"li\u0073t":["a\u00e4\/b\u0000"]})", {List{"a\u00e4/b\0"s}, {}, {}}},
      {"{\"list\":[\"\xc3\xa4\xf0\x9f\x98\x80\"]}", {List{"\u00e4\U0001F600"}, {}, {}}},
      // Numbers beyond a double's range in a skipped member; the texts keep theirs.
      {R"({"list":[],"x":1e400})", {}},
      {R"({"x":[-1.5E+999,1e-999,)" + std::string(400, '9') +
           R"(],"list":["1e400"],"last":"a\"1e999"})",
       {List{"1e400"}, "a\"1e999", {}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Installations::from_json(c.json), c.expected) << c.json;
  }
}

// Each input here must give nullopt. The table covers empty input, duplicate keys (one spelled
// with an escape), a missing list, and list entries or last and standard values of the wrong type.
// It also covers badly formed numbers even in skipped members, such as a leading zero, a missing
// fraction, an exponent followed by a stray letter or a lone minus. Arrays of the wrong length or
// shape, bare scalars, trailing commas, comments, content after the value, and strings holding
// bytes the reader refuses are refused too.
TEST(InstallationsFromJson, RefusesEverythingElse) {
  const std::string refused[] = {
      "",
      " \n",
      "\xEF\xBB\xBF{\"list\":[]}",
      R"({"list":[],"list":[]})",
      R"({"list":[],"last":null,"last":null})",
      R"({"list":[],"standard":"a","st\u0061ndard":"b"})",
      R"({"last":"a","standard":"a"})",
      R"({})",
      R"({"list":[1]})",
      R"({"list":[null]})",
      R"({"list":[["a"]]})",
      R"({"list":"a"})",
      R"({"list":null})",
      R"({"list":{}})",
      R"({"list":[],"last":1})",
      R"({"list":[],"standard":{}})",
      R"({"list":[],"last":["a"]})",
      R"({"list":[1e400]})",
      R"({"list":[],"last":1e400})",
      R"({"list":[],"x":1e400e})",
      R"({"list":[],"x":01e400})",
      R"({"list":[],"x":1.e400})",
      R"({"list":[],"x":-})",
      R"([])",
      R"([[]])",
      R"([[],null,null,null])",
      R"(["a",null])",
      R"([[],1])",
      R"(null)",
      R"(1)",
      R"("list")",
      R"(true)",
      R"({"list":[],})",
      R"({"list":["a",]})",
      R"({"list":[]} // note)",
      R"(/* note */ {"list":[]})",
      R"({"list":[]}{"list":[]})",
      R"({"list":[]} [])",
      R"({"list":["a")",
      R"({"list":['a']})",
      "{\"list\":[\"a\xff\"]}",
      "{\"list\":[\"\xc3\"]}",
      "{\"list\":[\"a\"],\"x\":\"\xed\xa0\x80\"}",
      // The parser underneath would take a NUL byte for the end of the input.
      "{\"list\":[]}\0 trailing"s,
      "{\"list\":[\"a\0\"]}"s,
  };
  for (const auto& json : refused) {
    EXPECT_EQ(Installations::from_json(json), std::nullopt) << json;
  }
}

// A million unclosed brackets must come back as nullopt. A skipped member nested a million deep
// must still let the "list" after it be read.
TEST(InstallationsFromJson, SurvivesDeepNestingWithoutRecursion) {
  const std::size_t depth = 1'000'000;
  EXPECT_EQ(Installations::from_json(std::string(depth, '[')), std::nullopt);
  EXPECT_EQ(Installations::from_json(std::string(depth, '{')), std::nullopt);

  const std::string deep_ignored_member =
      R"({"x":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"list":["a"]})";
  EXPECT_EQ(Installations::from_json(deep_ignored_member), (Installations{List{"a"}, {}, {}}));
}

// The pretty form uses two-space indents and puts each list entry on a line of its own. An empty
// list is written as [] on one line, and a missing last or standard as null.
TEST(InstallationsJson, PrettyFormIsTheFileLayout) {
  EXPECT_EQ(Installations{}.to_pretty_json(),
            "{\n"
            "  \"list\": [],\n"
            "  \"last\": null,\n"
            "  \"standard\": null\n"
            "}");
  const Installations two{List{"https://b.example/app", "https://a.example"},
                          "https://b.example/app", "https://a.example"};
  EXPECT_EQ(two.to_pretty_json(),
            "{\n"
            "  \"list\": [\n"
            "    \"https://b.example/app\",\n"
            "    \"https://a.example\"\n"
            "  ],\n"
            "  \"last\": \"https://b.example/app\",\n"
            "  \"standard\": \"https://a.example\"\n"
            "}");
}

// Same member order and null handling as the pretty form, with no blank anywhere.
TEST(InstallationsJson, CompactFormHasNoBlanks) {
  EXPECT_EQ(Installations{}.to_json(), R"({"list":[],"last":null,"standard":null})");
  const Installations two{
      List{"https://b.example/app", "https://a.example"}, {}, "https://a.example"};
  EXPECT_EQ(
      two.to_json(),
      R"({"list":["https://b.example/app","https://a.example"],"last":null,"standard":"https://a.example"})");
}

TEST(InstallationsJson, EscapesOnlyQuotesBackslashesAndControls) {
  const std::string text = "\"\\/\b\t\n\f\r\x01\x1f\x7f \u00e4\0"s;
  const std::string escaped = R"("\"\\/\b\t\n\f\r\u0001\u001f)"
                              "\x7f \u00e4"
                              R"(\u0000")";
  const Installations value{List{text}, text, {}};
  EXPECT_EQ(value.to_json(),
            R"({"list":[)" + escaped + R"(],"last":)" + escaped + R"(,"standard":null})");
  // Reading the pretty form back gives the same value, embedded NUL included, so the writer's
  // escapes are ones the reader decodes.
  EXPECT_EQ(Installations::from_json(value.to_pretty_json()), value);
}

}  // namespace
}  // namespace vqn_app_lib::installations
