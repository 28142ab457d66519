#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace tw {

class Label;
class Picture;
class Skater;
class Widget;

/// Shows the default face, and then the stored one of a user who has a look of their own.
void ShowFace(Picture& picture, const std::string& uname, const std::string& uwear, bool isBot);

/// One member of a shared room on the screen of a run, with a bubble for what they last said.
class UIPlayerBar final : public Component {
public:
    std::string Uid;
    Handle<Skater> member;  ///< A user id is only a claim; this tells two who make the same one apart.
    bool StopCnt = false;   ///< The bubble stays for as long as this is set.

    Handle<Picture> imgFace;
    Handle<Label> txName;
    Handle<SceneObject> goBarChat;
    Handle<Widget> rectChatBg;
    Handle<Label> txChat;
    Handle<SceneObject> goVcon;

    void SetInfo(const std::string& uname, const std::string& dname, const std::string& uwear);
    void PutMes(const std::string& mes);
    void ShowVoiceIcon(bool ison);

    void OnFrame() override;

private:
    float cntf = 0;  ///< Seconds until the bubble hides.
};

}  // namespace tw
