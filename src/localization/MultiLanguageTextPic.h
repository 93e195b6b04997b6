// A localized text whose translations may carry colour tokens ("${Red}": the colour's word in
// the current language, drawn in its colour), icon tokens ("[coin]": a small picture sitting in
// the line like a character) and links ("<a href=NAME>TEXT</a>": drawn in the link colour,
// reporting NAME through onHrefClick when tapped). The UI Text keeps the translation as its
// string and lays out the output text built from it in the renderer's markup: <color=...> for
// colours and links, <quad .../> for an empty square where an icon goes. After each mesh
// rebuild the placeholders are collapsed and their places kept for the icon images, and the
// link characters give the tap rectangles; the icon images are placed at the end of the frame,
// from a pool of child images that grows only when a text shows more icons than it holds, and
// images that fell out of use are destroyed at the end of the frame they left it.
// Markup needs a preset with the Normal case format: upper or lower case breaks the tags.
#pragma once

#include "localization/HrefInfo.h"
#include "localization/IconName.h"
#include "localization/MultiLanguageText.h"

#include "platform/core/Routine.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextSource.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class UiImage;
}  // namespace Engine

namespace MultiLanguage {

class MultiLanguageTextPic : public MultiLanguageText,
                             public Engine::TextSource,
                             public Engine::MeshModifier,
                             public Engine::PointerHandler {
    ENGINE_COMPONENT(MultiLanguageTextPic)

public:
    // The icons this text can show; a token not listed here is shown as typed.
    std::vector<IconName> inspectorIconList;
    // Icon size relative to the font size.
    float ImageScalingFactor = 1.0f;
    // Colour of link text in the renderer's colour syntax (a colour name or "#RRGGBB").
    std::string hyperlinkColor = "blue";
    // Added to every icon's place, canvas units.
    Engine::Vec2 imageOffset;
    // Raised with the link's NAME when a link is tapped. The scene file's bindings run for every
    // link; listeners added in code get the NAME.
    Engine::UiEvent<std::string> onHrefClick;

    // The output text for the current string, font size, icons and colour words, built again
    // only when one of them changed; refreshes the link records and the placeholder indices.
    const std::string& GetOutputText();
    // Places and sizes the icon images for the current output text, taking images from the pool
    // (and making one when it runs short) and taking the surplus out of use.
    void UpdateQuadImage();
    // Builds the link records and the icons anew at the next output pass and end of frame.
    void ResetIconList();
    // Reloads the seven colour words of the current language ("Red", "Blue", "Purple",
    // "Yellow", "Orange", "Brown", "Green"); a missing id leaves its word empty.
    void ReloadColorWords();

    // One record per link of the output text, in text order, with its tap rectangles.
    const std::vector<HrefInfo>& HrefInfos() const { return _hrefInfos; }
    // For each placeholder of the output text, in order, its bottom-left vertex (4k + 3).
    const std::vector<int>& ImagesVertexIndex() const { return _imagesVertexIndex; }
    // Icon centres measured on the last mesh, own space of the text.
    const std::vector<Engine::Vec2>& IconPositions() const { return _iconPositions; }
    // The icon images in use, in icon order (those still alive).
    std::vector<Engine::UiImage*> ImagesPool() const;

    std::string_view LaidOutString() override { return GetOutputText(); }
    void ModifyMesh(Engine::TextMesh& mesh) override;
    uint32_t HandledPointerEvents() const override;
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Everything the output text is built from; the output is current while this is unchanged.
    struct OutputInputs {
        std::string text;
        int fontSize = 0;
        std::string hyperlinkColor;
        std::vector<IconName> icons;
        std::array<std::string, 7> words;
        friend bool operator==(const OutputInputs&, const OutputInputs&) = default;
    };

    void BuildOutputText(const OutputInputs& inputs);
    std::string ReplaceColorTokens(const OutputInputs& inputs) const;
    std::string ReplaceIcons(const std::string& text, int fontSize) const;
    void ProcessLinks(const std::string& text);
    void FindPlaceholders();
    void ReportBadMarkup(const std::string& text, const std::string& withoutLinks);
    const IconName* FindIcon(std::string_view name) const;
    Engine::UiImage& TakeImage(size_t index, size_t needed);
    void PlaceImage(Engine::UiImage& image, std::string_view name, size_t index) const;
    void CullImagesFrom(size_t count);
    void DestroyCulledImages();
    void TintImages(Engine::Color color);
    Engine::Button* ActiveButton() const;
    Engine::Routine EndOfFrameWork();

    std::vector<Engine::Ref<Engine::UiImage>> _imagesPool;  // the icon images, in icon order
    std::vector<Engine::ObjectHandle> _culledImages;  // out of use, destroyed at the frame's end
    std::vector<int> _imagesVertexIndex;
    std::vector<std::string> _placeholderNames;  // group 1 of each placeholder, in order
    bool _placeIcons = false;  // the icon images are placed again at the frame's end
    std::string _outputText;
    OutputInputs _builtFrom;
    bool _outputCurrent = false;
    Engine::Ref<Engine::Button> _button;  // the button on the text's own object, if any
    std::vector<Engine::Vec2> _iconPositions;
    std::string _previousText;  // the string the icons were last placed for
    std::vector<HrefInfo> _hrefInfos;
    std::array<std::string, 7> _words;  // red, blue, purple, yellow, orange, brown, green
    std::set<std::string> _reportedTexts;  // strings whose bad markup was logged already
    Engine::SubscriptionId _wordsSubscription = 0;
};

}  // namespace MultiLanguage
