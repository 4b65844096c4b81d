#pragma once
// The program's own pictures: the window icon and the pictures of the OK and
// Close buttons.

#include <QImage>

// A small end-fed die with its feed and outflow arrows. At 32 pixels and below
// it keeps to the sixteen standard colours and hard edges.
QImage WindowIconImage(int size);

// A green check mark.
QImage CheckMarkPicture(int size);

// An open door under a lit exit sign.
QImage DoorPicture(int size);
