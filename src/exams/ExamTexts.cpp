/*
 * Turns a paper's level, body, sections and numbers into the words and figures shown, in Japanese
 * or English. SectionName needs the whole format, since a section's name can depend on its
 * neighbours; the other functions work from a single value and the language.
 */
#include "exams/ExamTexts.h"

namespace zorvella::exams {

std::string LevelName(int level, bool japanese) {
  return japanese ? std::to_string(level) + "級" : std::to_string(level) + " kyu";
}

std::string BodyName(ExamBody body, bool japanese) {
  switch (body) {
    case ExamBody::Federation:
      return japanese ? "日本珠算連盟 珠算能力検定" : "Japan Abacus Federation, abacus exam";
    case ExamBody::League:
      return japanese ? "全国珠算教育連盟 珠算検定"
                      : "All-Japan Abacus Education League, abacus exam";
    case ExamBody::FederationMental:
      return japanese ? "日本珠算連盟 暗算検定"
                      : "Japan Abacus Federation, mental calculation exam";
  }
  return {};
}

std::string SectionName(const ExamFormat& format, int section, bool japanese) {
  const SectionFormat& s = format.sections.at(section);
  if (format.body == ExamBody::FederationMental) {
    // The range is inclusive, hence the - 1: a group starting at 11 with 10 problems reads 11–20.
    const std::string numbers =
        std::to_string(s.firstProblem) + "–" + std::to_string(s.firstProblem + s.problems - 1);
    return japanese ? "みとり暗算 " + numbers : "Mental addition " + numbers;
  }
  switch (s.kind) {
    case SectionKind::Multiplication:
      return japanese ? "かけ算" : "Multiplication";
    case SectionKind::Division:
      return japanese ? "わり算" : "Division";
    case SectionKind::Mitori:
      break;
  }
  // The letter counts sections of this kind, not places on the paper: with mitori, multiplication,
  // mitori, the third section has one before it and becomes B. A lone one gets no letter.
  int mitoriSections = 0;
  int mitoriBefore = 0;
  for (int i = 0; i < static_cast<int>(format.sections.size()); ++i) {
    if (format.sections[i].kind != SectionKind::Mitori) continue;
    ++mitoriSections;
    if (i < section) ++mitoriBefore;
  }
  std::string name = japanese ? "見取算" : "Adding a column";
  if (mitoriSections > 1)
    name += std::string(japanese ? "" : " ") + static_cast<char>('A' + mitoriBefore);
  return name;
}

std::string PaperNumber(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567, then
  // 1,234,567. Stopping at 0 keeps a comma from leading 123.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return value < 0 ? "−" + digits : digits;
}

}  // namespace zorvella::exams
