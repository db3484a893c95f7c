#pragma once

#include <QString>

// The program's side of each measurement, each run in a process of its own by the driver;
// the floor's side is vexilon-floor's, with the same modes and output.
namespace children {

// Start-up to the main window's first paint: prints "firstpaint NS" (steady clock) there.
int startup();
// Start-up, then whatever the program does after its first paint, until the event loop has
// nothing left to do: prints "idle NS", then "longest NS", the longest pass of the event
// loop in that time.
int idle();
// Start-up until idle, then circuit window I (0..3) opened N times from its button, each
// closed at its first paint, printing "opened NS" for each; ends at the last one's, so that
// callgrind's counts of N = 0, 1 and 2 give the first opening and a re-opening.
int open(int index, int times);
// Start-up until idle, circuit window I opened from its button, and at its first paint a
// zoom step (in where the screen has room, else out): prints "from W H" and "to W H", the
// window's sizes, then "firstchange NS" and "finalframe NS" (measure::framesAfter); with
// untilFinal false it ends at the first frame, for callgrind.
int zoom(int index, bool untilFinal);
// Peak RSS in kB after showing every window once: "rss KB".
int rss();
// N clicks in the incrementer window, plain, with signal levels shown or with the carry
// rippling, every step painted; prints the clicks and the ripple's steps.
int clicks(int count, const QString &view);

} // namespace children
