#pragma once
// The program's own pictures: the window icon and the pictures of the OK and
// Close buttons.

#include <QIcon>
#include <QImage>

// A small end-fed die with its feed and outflow arrows. At 32 pixels and below
// it keeps to the sixteen standard colours and hard edges.
QImage WindowIconImage(int size);

// A green check mark.
QImage CheckMarkPicture(int size);

// An open door under a lit exit sign.
QImage DoorPicture(int size);

// The picture drawn at its size and at twice its size, so a screen with two
// device pixels per layout pixel shows it sharp; at 1× the first is used as is.
QIcon SharpIcon(QImage (*draw)(int size), int size);

// The window icon: the 32-pixel picture, and the 64-pixel one for 2× screens.
QIcon WindowIcon();
