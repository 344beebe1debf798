#include "app/VelomatApplication.h"
// TODO(stub): replaced by the real application frame.
#include "app/ErrorBox.h"
namespace velomat {
QString VelomatApplication::Title() { return QStringLiteral("Velomat运动学计算器2023"); }
VelomatApplication::VelomatApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationDisplayName(Title());
}
bool VelomatApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
    return false;
}
} // namespace velomat
