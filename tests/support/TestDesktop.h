#pragma once
// The desktop as tests use it: pumping messages until something happens,
// pressing chords, and asking whether a chord is held by anyone.

#include <windows.h>

#include <functional>

// Dispatches this thread's messages, as the program's loop does, until the condition holds or the time is
// up; returns whether it held.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

// Presses and releases a chord through the real input path.
void PressChord(UINT modifiers, UINT virtualKey);

// Clicks (twice for a double click) with the left or right button at a point
// of the screen through the real input path. Each button event carries the
// point itself: a pointer moved first could be moved back before the press by
// a late report of an earlier move.
void ClickAt(POINT at, bool right = false, int clicks = 1);

// Whether some window already holds the chord: a registration of it fails.
bool ChordIsHeld(UINT modifiers, UINT virtualKey);
