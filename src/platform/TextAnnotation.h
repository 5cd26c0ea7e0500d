#pragma once

#include <string>
#include <string_view>

namespace zorvella {

// Whether readings are added over the kanji a text writes without one.
enum class TextReadings { Added, AsWritten };

// The marks the layout adds by itself to a text (see TextLayout.h for the marks): a reading over
// each word of kanji written without one, from the table in KanjiReadings (unless `readings`
// says the text's own stand alone), and,
// in a text that carries no break marks, a break mark wherever BudouX's model ends a phrase, so
// that no line breaks inside one. A Japanese text of a single phrase starts with a break mark:
// it breaks only where a phrase is wider than its line. The text's letters stay as they are;
// readings and marks are drawing. `out` is left empty when nothing is added (a text without
// Japanese), and keeps its storage, as do the buffers the work uses: a text set anew every frame
// allocates nothing once they have grown.
void AnnotateText(std::string_view text, TextReadings readings, std::string& out);

}  // namespace zorvella
