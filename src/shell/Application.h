// The toolkit's application as every window expects it: the font the window layouts were drawn for,
// the key handling, and an end that the windows decide.
#pragma once

class QApplication;

namespace shell {

class Application {
public:
    static void setUp(QApplication& app);
};

} // namespace shell
