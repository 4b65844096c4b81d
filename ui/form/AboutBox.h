#pragma once
// Help > About Fluvane: the version and the libraries with their licences.

class QWidget;

void ShowAboutBox(QWidget* parent);
