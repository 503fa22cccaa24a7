#!/usr/bin/env bash
# scripts/check-layout passes a tree that keeps the rules and names every include that breaks one.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{common/text,agent/engine,agent/app/core,agent/app/ui,console/shell/core,console/shell/ui,widgets}

echo '#include <QString>'                   > "$tree/common/text/ok.cpp"
echo '#include "common/text/ok.h"'          > "$tree/console/shell/core/ok.cpp"
echo '#include <QDialog>'                   > "$tree/agent/app/ui/ok.cpp"
echo '#include "widgets/list/qmk_list_ctrl.h"' > "$tree/console/shell/ui/ok.cpp"
"$check" "$tree" || { echo "a tree that keeps the rules was refused"; exit 1; }

echo '#include <QDialog>'                   > "$tree/common/text/bad_widget.cpp"
echo '#include <QtWidgets/QLabel>'          > "$tree/agent/engine/bad_widget.h"
echo '#include <qwidget.h>'                 > "$tree/agent/app/core/bad_widget.cpp"
echo '#  include "widgets/x.h"'             > "$tree/console/shell/core/bad_widget.cpp"
echo '#include "agent/app/core/x.h"'        > "$tree/console/shell/ui/bad_agent.cpp"
echo '#include "console/shell/core/x.h"'    > "$tree/agent/app/ui/bad_console.cpp"
echo '#include "agent/engine/x.h"'          > "$tree/widgets/bad_agent.cpp"
set +e
report=$("$check" "$tree")
status=$?
set -e
[ $status -eq 1 ] || { echo "a tree that breaks the rules passed (exit $status)"; exit 1; }
for file in common/text/bad_widget.cpp agent/engine/bad_widget.h agent/app/core/bad_widget.cpp \
            console/shell/core/bad_widget.cpp console/shell/ui/bad_agent.cpp \
            agent/app/ui/bad_console.cpp widgets/bad_agent.cpp; do
    grep -q "^$file:1:" <<<"$report" || { echo "not reported: $file"; echo "$report"; exit 1; }
done
! grep -q "ok\.\(cpp\|h\)" <<<"$report" || { echo "a good include was reported"; echo "$report"; exit 1; }
