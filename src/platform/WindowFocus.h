// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Gives the keyboard back to the window under `closing`, a window that has
// just been hidden: its owner is activated, and the owner's own focus widget
// (where the focus was, or the control the game gave it meanwhile) has the
// focus again. Left to the window manager, the keyboard can end up nowhere
// when two windows close one after the other (a message, then its chase).
// Nothing happens while another modal window is still open over the owner.
void ReturnFocusToOwner(QWidget& closing);
