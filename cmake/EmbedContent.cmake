# cmake -DOUTPUT=<file.cpp> -DROOT=<source dir> -DFILES=<a|b|...> -P EmbedContent.cmake
#
# Writes a C++ source that holds each content file's bytes, named by its path from ROOT, so
# the application carries its teaching content and never reads it from disk.
string(REPLACE "|" ";" FILES "${FILES}")
set(body "")
set(table "")
set(index 0)
foreach(path IN LISTS FILES)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  file(RELATIVE_PATH name "${ROOT}" "${path}")
  string(APPEND body "constexpr char kFile${index}[] = {${bytes}'\\0'};\n")
  string(APPEND table "    {\"${name}\", {kFile${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Generated from the content folder at build time; edit the content files instead.\n"
  "#include \"pages/EmbeddedContent.h\"\n\n"
  "#include <array>\n\n"
  "namespace zorvella {\nnamespace {\n\n${body}\n"
  "constexpr std::array<EmbeddedFile, ${index}> kFiles{{\n${table}}};\n\n"
  "}  // namespace\n\n"
  "std::span<const EmbeddedFile> EmbeddedContentFiles() { return kFiles; }\n\n"
  "}  // namespace zorvella\n")
# Only a changed file is replaced, so an unchanged content folder rebuilds nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
