#pragma once
// A file's whole new content written into a temporary file beside it and
// renamed over it, so that the file holds either its old content or the whole
// new one at every moment, even while another run writes the same name.

#include <string>
#include <vector>

namespace fluvane {

// The file open on descriptor (opened by name, not emptied) gets the lines, each
// followed by CR LF, as its whole content, keeping its mode and, where the
// system allows, its owner; a link keeps pointing at it.
//
// Returns false, leaving the file as it was and the descriptor open, for a file
// that must be written in place: anything but a regular file (pipes, terminals,
// devices), a file with several names, one of the program's own standard
// streams, or one whose folder takes no new file or that cannot be renamed
// over. Otherwise closes the descriptor; throws EInOutError when the content
// cannot be written, leaving the file as it was and no temporary file behind.
bool ReplaceFileContent(int descriptor, const std::string& name, const std::vector<std::string>& lines);

// Empties a regular file open on descriptor, as creating it anew would; other
// files are left as they are. Throws EInOutError when that fails.
void EmptyRegularFile(int descriptor);

}  // namespace fluvane
