// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
class QApplication;

// For the start-up benchmarks only: when MARLOWICK_EXIT_ON_FIRST_PAINT is set
// in the environment, the first paint of any window writes "painted" to the
// standard output and ends the program. Otherwise this does nothing.
void InstallFirstPaintProbe(QApplication& app);
