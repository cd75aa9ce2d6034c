import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The Advanced tab: how many threads a batch may use (0: the engine decides). The upper bound is the number of
// CPUs this process may run on.
PrefsScaffold {
    id: tab

    VellSectionHeader {
        Layout.bottomMargin: 4
        title: qsTranslate("Zendrel", "Performance")
    }
    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Thread budget")
        subtitle: SettingsViewModel.threadSubtitle
        Row {
            spacing: 8
            Text {
                objectName: "budgetText"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: Math.max(38, implicitWidth)
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: SettingsViewModel.threadBudgetText
                textFormat: Text.PlainText
                font: VellAppearance.monospaceFont(12)
                color: SettingsViewModel.threadBudget < 1 ? tab.p.subtext : tab.p.text
            }
            Column {
                objectName: "budgetStepper"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Repeater {
                    model: [{ symbol: "plus", up: true }, { symbol: "minus", up: false }]
                    delegate: VellStepButton {
                        id: arrow
                        required property var modelData
                        objectName: modelData.up ? "increase" : "decrease"
                        symbol: modelData.symbol
                        // Heard with the budget it makes, as a stepper's buttons are.
                        Accessible.description: SettingsViewModel.threadBudgetText
                        implicitWidth: 22
                        implicitHeight: 15
                        radius: 4
                        iconSize: 9
                        onClicked: {
                            const budget = SettingsViewModel.threadBudget
                            SettingsViewModel.threadBudget = arrow.modelData.up
                                    ? VellStepRule.up(budget, SettingsViewModel.processorCount, 1)
                                    : VellStepRule.down(budget, 0, 1)
                        }
                    }
                }
            }
        }
    }
}
