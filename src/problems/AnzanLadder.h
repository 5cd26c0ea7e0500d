#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zorvella {

// One step of the flash-anzan ladder: how many numbers of how many digits flash by in how
// long. The lowest four also name the Federation's mental-calculation paper of the same grade,
// whose sums are written out rather than flashed.
struct AnzanLevel {
  const char* japanese;  // "10級", "初段", "3段"
  const char* english;   // "Grade 10", "1st dan"
  int digits;
  int count;         // numbers in one problem
  int milliseconds;  // the whole run of one problem
  // The mental-calculation paper of this grade: its pass mark of 500 points, 0 above 7級.
  int paperPass;
};

// Every level from 10級 to 10段, lowest first. The values are the federations' as gathered from
// classroom pages that agree with each other; a better source replaces them here.
std::span<const AnzanLevel> AnzanLevels();
inline constexpr int kAnzanLevelCount = 20;
// The most numbers any level flashes in one problem.
inline constexpr int kAnzanMostNumbers = 15;

// The paper's problems by number of rows: 15 sums of three one-digit rows, 15 of four, 20 of
// five; 50 problems in 12 minutes, 10 points each.
struct AnzanPaperPart {
  int problems;
  int rows;
};
inline constexpr std::array<AnzanPaperPart, 3> kAnzanPaper{{{15, 3}, {15, 4}, {20, 5}}};
inline constexpr int kAnzanPaperSeconds = 12 * 60;

// A test is ten problems of ten points each: 70 or more passes, 50 and 60 are a near pass.
inline constexpr int kAnzanTestProblems = 10;
inline constexpr int kAnzanPointsPerProblem = 10;
enum class AnzanGrade { Fail, NearPass, Pass };
AnzanGrade GradeOf(int points);

// A level opens when the one below it is passed; the lowest is always open. A near pass opens
// nothing. `passed` holds one flag per level, lowest first; throws std::out_of_range for a
// level outside the ladder.
bool LevelOpen(std::span<const bool> passed, int level);

}  // namespace zorvella
