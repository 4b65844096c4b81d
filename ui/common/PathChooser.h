#pragma once
// Where the menus ask for file names: Open Result, Add Result, Save Inputs As
// and the exports. The window uses file dialogs; tests answer in their place.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class TPathChooser {
public:
    virtual ~TPathChooser() = default;
    // The files to open, none when cancelled.
    virtual QStringList ChooseFilesToOpen(QWidget* parent, const QString& title, const QString& directory,
                                          const QString& filter) = 0;
    // The file to write, nothing when cancelled.
    virtual std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& title,
                                                    const QString& suggestedPath, const QString& filter) = 0;
};

// Qt's own file dialogs, as the data file dialog uses.
class TPathDialogs : public TPathChooser {
public:
    QStringList ChooseFilesToOpen(QWidget* parent, const QString& title, const QString& directory,
                                  const QString& filter) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& title, const QString& suggestedPath,
                                            const QString& filter) override;
};
