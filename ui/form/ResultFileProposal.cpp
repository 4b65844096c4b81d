/*
 * Builds a result file name from up to three changed inputs, each as its short name followed by
 * its value, and keeps the folder of the current name.
 */
#include "ui/form/ResultFileProposal.h"

#include <QRegularExpression>

#include "engine/ParameterNames.h"

namespace {

constexpr std::size_t kMostNamedInputs = 3;
constexpr int kNameDigits = 5;

QString SafeForFileNames(QString text) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9.+_-]"));
    return text.replace(unsafe, QStringLiteral("_"));
}

}  // namespace

QString ProposedResultFileName(const QString& currentName, const std::vector<std::pair<int, double>>& changed) {
    QString name = QStringLiteral("result");
    // Only the first three pairs count, in the order given.
    for (std::size_t i = 0; i < changed.size() && i < kMostNamedInputs; ++i) {
        const auto& [index, value] = changed[i];
        name += u'-' + QString::fromLatin1(fluvane::kParameterNames[index].shortName) +
                SafeForFileNames(QString::number(value, 'g', kNameDigits));
    }
    const int slash = currentName.lastIndexOf(u'/');
    // Only '/' is looked for: with no slash, lastIndexOf gives -1 and left(0) is empty, so the
    // bare name comes back; "/data/a.txt" keeps "/data/".
    return currentName.left(slash + 1) + name + QStringLiteral(".txt");
}
