#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# The rules are a library on Qt Core alone: a program of the rules links
# neither Qt Gui nor Qt Widgets, and no source of the rules includes a
# header of either (the form <QtGui/QColor> would still compile there, through
# Qt's common include folder).
#   usage: rules_need_no_windows.sh PROGRAM QT_INCLUDE_FOLDER SOURCE...
set -euo pipefail
program=$1 qt=$2
shift 2
status=0
if libraries=$(ldd "$program") && grep -E 'libQt6(Gui|Widgets)' <<<"$libraries"; then
    echo "$program links a window library" >&2
    status=1
fi
for source in "$@"; do
    while read -r header; do
        name=${header##*/}
        for module in QtGui QtWidgets QtOpenGL QtPrintSupport; do
            if [ -e "$qt/$module/$name" ] || [ "${header%%/*}" = "$module" ]; then
                echo "$source includes <$header>, a header of $module" >&2
                status=1
            fi
        done
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$source")
done
exit $status
