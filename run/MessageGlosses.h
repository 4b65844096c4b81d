#pragma once
// Short English glosses of the Japanese messages of the number, file and
// arithmetic layer, for the console and the status bar; the message boxes
// show the messages alone. For example
//   '0,0254' は浮動小数点数ではありません. (not a number: Slot gap H, field 7)

#include <optional>
#include <string>
#include <string_view>

namespace fluvane {

// The gloss in brackets, or "" for a message that is not one of these.
// message may end in the "." of ErrorBoxText. field (0 … 13, entry-field
// order) names the input whose text was being read, for a conversion error or
// an overflow of storing an entry value.
std::string MessageGloss(std::string_view message, std::optional<int> field = std::nullopt);

// The message followed by a blank and its gloss; the message alone when it has none.
std::string GlossedMessage(const std::string& message, std::optional<int> field = std::nullopt);

}  // namespace fluvane
