#pragma once
// A new result file name for a case loaded from a study, so that the next run
// does not silently replace a file named for another design.

#include <QString>
#include <utility>
#include <vector>

// "result-gamma0.42707-Lend2.615.txt": the inputs the case changed (input
// index, new value), at most three of them with five significant digits, in
// the folder the current name gives. Only letters, digits and ".+-_" in the
// part it makes, so every file system takes it.
QString ProposedResultFileName(const QString& currentName, const std::vector<std::pair<int, double>>& changed);
