#pragma once

// Boost's JSON reader still includes the old bind header, which asks for this to stay quiet.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvella {

// An automation answer read back as JSON; throws when it is not valid JSON on one line.
inline boost::property_tree::ptree ParseAnswer(const std::string& line) {
  if (line.find('\n') != std::string::npos) throw std::runtime_error("answer spans lines");
  std::istringstream in(line);
  boost::property_tree::ptree tree;
  boost::property_tree::read_json(in, tree);
  return tree;
}

// The "text" of every element of the array `key` of an answer.
inline std::vector<std::string> TextsOf(const boost::property_tree::ptree& answer,
                                        const std::string& key = "texts") {
  std::vector<std::string> texts;
  for (const auto& [ignored, element] : answer.get_child(key)) {
    texts.push_back(element.get<std::string>("text"));
  }
  return texts;
}

}  // namespace zorvella
