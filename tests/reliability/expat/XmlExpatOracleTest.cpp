// Debian's libexpat as the judge of the codec's own parser: over the damaged save files, both
// must accept the same documents and read the same elements, attributes and text from them.
// The parser also refuses, on purpose, what libexpat would accept but no save file holds: a
// document type, a processing instruction, a version other than 1.x (the grammar of XML 1.0),
// an encoding other than UTF-8 and nesting deeper than any record; the judge applies the same
// rules on top of libexpat.
#include <expat.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/XmlParser.h"
#include "reliability/SaveFileMutations.h"

namespace zorvella {
namespace {

namespace pt = boost::property_tree;

// An element as both readers see it: name, attributes in order, its own text, its children.
struct Node {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<std::unique_ptr<Node>> children;
};

std::string Dump(const Node& node) {
  std::string out = "<" + node.name;
  for (const auto& [name, value] : node.attributes) out += " " + name + "=[" + value + "]";
  out += ">[" + node.text + "]";
  for (const auto& child : node.children) out += Dump(*child);
  return out + "</>";
}

Node FromTree(const std::string& name, const pt::ptree& tree) {
  Node node{name, {}, tree.data(), {}};
  for (const auto& [key, child] : tree) {
    if (key == "<xmlattr>") {
      for (const auto& [attribute, value] : child)
        node.attributes.emplace_back(attribute, value.data());
    } else {
      node.children.push_back(std::make_unique<Node>(FromTree(key, child)));
    }
  }
  return node;
}

// The document as ParseXml reads it, or nothing when it refuses it.
std::optional<std::string> OurReading(const std::string& text) {
  try {
    const XmlDocument parsed = ParseXml(text);
    return Dump(FromTree(parsed.document.front().first, parsed.document.front().second));
  } catch (const XmlError&) {
    return std::nullopt;
  }
}

struct ExpatState {
  Node root;
  std::vector<Node*> open;
  bool refused = false;
};

bool IsUtf8Name(const char* encoding) {
  const std::string name = encoding;
  if (name.size() != 5) return false;
  for (size_t i = 0; i < 5; ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != "utf-8"[i]) return false;
  }
  return true;
}

// "1." and digits, as XML 1.0 writes a version; libexpat reads any version as 1.0.
bool IsVersionOne(const char* version) {
  const std::string text = version;
  return text.size() > 2 && text.starts_with("1.") &&
         text.find_first_not_of("0123456789", 2) == std::string::npos;
}

// The document as libexpat reads it, under the same rules of what is accepted.
std::optional<std::string> ExpatReading(const std::string& text) {
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                      XML_ParserFree);
  ExpatState state;
  XML_SetUserData(parser.get(), &state);
  XML_SetXmlDeclHandler(parser.get(),
                        [](void* data, const XML_Char* version, const XML_Char* encoding, int) {
                          if ((encoding != nullptr && !IsUtf8Name(encoding)) ||
                              (version != nullptr && !IsVersionOne(version)))
                            static_cast<ExpatState*>(data)->refused = true;
                        });
  XML_SetStartDoctypeDeclHandler(
      parser.get(), [](void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<ExpatState*>(data)->refused = true;
      });
  XML_SetProcessingInstructionHandler(parser.get(),
                                      [](void* data, const XML_Char*, const XML_Char*) {
                                        static_cast<ExpatState*>(data)->refused = true;
                                      });
  XML_SetElementHandler(
      parser.get(),
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& s = *static_cast<ExpatState*>(data);
        Node* node = &s.root;
        if (!s.open.empty()) {
          s.open.back()->children.push_back(std::make_unique<Node>());
          node = s.open.back()->children.back().get();
        }
        node->name = name;
        for (int i = 0; attributes[i] != nullptr; i += 2) {
          node->attributes.emplace_back(attributes[i], attributes[i + 1]);
        }
        s.open.push_back(node);
        if (s.open.size() > static_cast<size_t>(kMaxXmlNesting)) s.refused = true;
      },
      [](void* data, const XML_Char*) { static_cast<ExpatState*>(data)->open.pop_back(); });
  XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* chars, int length) {
    auto& s = *static_cast<ExpatState*>(data);
    if (!s.open.empty()) s.open.back()->text.append(chars, static_cast<size_t>(length));
  });
  const XML_Status status =
      XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
  if (status != XML_STATUS_OK || state.refused) return std::nullopt;
  return Dump(state.root);
}

TEST(XmlExpatOracleTest, TheParserAcceptsAndReadsExactlyWhatLibexpatDoes) {
  constexpr int kMutationsPerFile = 600;
  std::mt19937 random(1224);
  int accepted = 0;
  int refused = 0;
  int disagreements = 0;
  const std::map<std::string, std::string> saved = RealisticSaveFiles();
  for (const auto& [name, text] : saved) {
    for (int i = 0; i < kMutationsPerFile; ++i) {
      const Mutation mutation = Mutate(text, random, "/nonexistent/external");
      const std::optional<std::string> ours = OurReading(mutation.text);
      const std::optional<std::string> theirs = ExpatReading(mutation.text);
      (ours ? accepted : refused) += 1;
      if (ours != theirs && ++disagreements <= 10) {
        ADD_FAILURE() << name << ", " << mutation.kind << ": ours "
                      << (ours ? "accepts" : "refuses") << ", libexpat "
                      << (theirs ? "accepts" : "refuses")
                      << (ours && theirs ? " but reads it otherwise" : "") << "\n"
                      << mutation.text.substr(0, 1500);
      }
    }
  }
  std::cout << saved.size() * kMutationsPerFile << " damaged files: " << accepted << " accepted, "
            << refused << " refused by both readers; " << disagreements << " disagreements\n";
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace zorvella
