// Rich text over the localized label: the output text (colour words, icon placeholders, links
// in the link colour), the mesh pass that collapses placeholders and measures icons and links,
// the end-of-frame icon images, taps on links and the pointer tints of the icons.
#include "localization/MultiLanguageTextPic.h"

#include "localization/MultiLanguageManager.h"

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/text/Regex.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cctype>

namespace MultiLanguage {
namespace {

// A colour token, the tag its word is drawn in, and the id of the word in the translations.
struct ColorToken {
    std::string_view token;
    std::string_view openingTag;
    std::string_view wordId;
};

// In the order they are replaced; the colour words are kept in the same order.
constexpr std::array<ColorToken, 7> COLOR_TOKENS = {{{"${Red}", "<color=#F65937>", "Red"},
                                                      {"${Blue}", "<color=#51A2FF>", "Blue"},
                                                      {"${Purple}", "<color=#623FC9>", "Purple"},
                                                      {"${Yellow}", "<color=#FFD627>", "Yellow"},
                                                      {"${Orange}", "<color=#D94C08>", "Orange"},
                                                      {"${Brown}", "<color=#58220C>", "Brown"},
                                                      {"${Green}", "<color=#20D98E>", "Green"}}};

const std::string EMPTY_TEXT;
constexpr std::string_view CLOSE_COLOR = "</color>";
constexpr std::string_view LINK_OPENING = "<a href=";
// Longest piece of a text quoted in a log line, bytes.
constexpr size_t QUOTED_TEXT = 60;

// Both patterns are compiled once per process, single-line so that "." also takes line breaks.
// Group 1 of a placeholder is the icon name.
const Engine::Regex& PlaceholderPattern() {
    static const Engine::Regex pattern(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)",
                                       Engine::RegexOptions::DOT_ALL);
    return pattern;
}

// Group 1 is the link's NAME (no ">", no white space), group 2 its text (shortest match),
// group 3 the closing tag.
const Engine::Regex& LinkPattern() {
    static const Engine::Regex pattern(R"(<a href=([^>\n\s]+)>(.*?)(</a>))", Engine::RegexOptions::DOT_ALL);
    return pattern;
}

// Replaces every occurrence of `from` in `text`; text put in is never searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Icon tokens as translations write them: a word of letters, digits, '_' or '-' in brackets.
std::vector<std::string_view> IconLikeTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        size_t end = open + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' || text[end] == '-')) {
            ++end;
        }
        if (end > open + 1 && end < text.size() && text[end] == ']') tokens.push_back(text.substr(open, end - open + 1));
    }
    return tokens;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text.substr(0, QUOTED_TEXT)) + (text.size() > QUOTED_TEXT ? "...\"" : "\"");
}

}  // namespace

const std::string& MultiLanguageTextPic::GetOutputText() {
    const Engine::Text* label = GetComponent<Engine::Text>();
    const std::string& text = label ? label->text : EMPTY_TEXT;
    const int fontSize = label ? label->fontSize : 0;
    // Compared in place: the Text asks for its string at every layout pass.
    const bool current = _outputCurrent && _builtFrom.text == text && _builtFrom.fontSize == fontSize &&
                         _builtFrom.hyperlinkColor == hyperlinkColor && _builtFrom.icons == inspectorIconList &&
                         _builtFrom.words == _words;
    if (!current) {
        _builtFrom = {text, fontSize, hyperlinkColor, inspectorIconList, _words};
        BuildOutputText(_builtFrom);
        _outputCurrent = true;
    }
    return _outputText;
}

void MultiLanguageTextPic::BuildOutputText(const OutputInputs& inputs) {
    const std::string previousOutput = _outputText;
    std::vector<HrefInfo> previousLinks = std::move(_hrefInfos);
    ProcessLinks(ReplaceIcons(ReplaceColorTokens(inputs), inputs.fontSize));
    FindPlaceholders();
    // The same output lays out the same mesh, which is not built again: its tap boxes still hold
    // (the links' names may differ, as NAME is not part of the output).
    if (_outputText != previousOutput || previousLinks.size() != _hrefInfos.size()) return;
    for (size_t i = 0; i < _hrefInfos.size(); ++i) _hrefInfos[i].boxes = std::move(previousLinks[i].boxes);
}

std::string MultiLanguageTextPic::ReplaceColorTokens(const OutputInputs& inputs) const {
    std::string text = inputs.text;
    for (size_t i = 0; i < COLOR_TOKENS.size(); ++i) {
        const ColorToken& color = COLOR_TOKENS[i];
        if (text.find(color.token) == std::string::npos) continue;
        ReplaceAll(text, color.token, std::string(color.openingTag) + inputs.words[i] + std::string(CLOSE_COLOR));
    }
    return text;
}

std::string MultiLanguageTextPic::ReplaceIcons(const std::string& text, int fontSize) const {
    std::string replaced = text;
    for (const IconName& icon : inspectorIconList) {
        if (icon.name.empty()) continue;
        ReplaceAll(replaced, icon.name, "<quad name=" + icon.name + " size=" + std::to_string(fontSize) + " width=1 />");
    }
    return replaced;
}

// Link tags become the link colour; each link's record says which vertices its text owns. The
// indices count characters (code points), as the text mesh does.
void MultiLanguageTextPic::ProcessLinks(const std::string& text) {
    _hrefInfos.clear();
    std::string output;
    std::string outsideLinks;  // what the pattern left alone, to look for unclosed links in
    size_t cursor = 0;
    size_t outputCharacters = 0;
    for (const Engine::RegexMatch& match : LinkPattern().Matches(text)) {
        const std::string_view before = std::string_view(text).substr(cursor, match.Start() - cursor);
        const std::string opening = "<color=" + hyperlinkColor + ">";
        output.append(before).append(opening);
        outsideLinks.append(before);
        outputCharacters += Engine::Utf8::CodePointCount(before) + Engine::Utf8::CodePointCount(opening);
        const std::string_view linkText = match.Group(text, 2);
        const int start = static_cast<int>(outputCharacters);
        const int length = static_cast<int>(Engine::Utf8::CodePointCount(linkText));
        _hrefInfos.push_back({4 * start, 4 * (start + length) - 1, std::string(match.Group(text, 1)), {}});
        output.append(linkText).append(CLOSE_COLOR);
        outputCharacters += static_cast<size_t>(length) + CLOSE_COLOR.size();
        cursor = match.End();
    }
    output.append(text, cursor, std::string::npos);
    outsideLinks.append(text, cursor, std::string::npos);
    _outputText = std::move(output);
    ReportBadMarkup(text, outsideLinks);
}

void MultiLanguageTextPic::FindPlaceholders() {
    _imagesVertexIndex.clear();
    _placeholderNames.clear();
    size_t counted = 0;     // bytes of the output counted so far
    size_t characters = 0;  // code points in them
    for (const Engine::RegexMatch& match : PlaceholderPattern().Matches(_outputText)) {
        characters += Engine::Utf8::CodePointCount(std::string_view(_outputText).substr(counted, match.Start() - counted));
        counted = match.Start();
        _imagesVertexIndex.push_back(static_cast<int>(4 * characters + 3));
        _placeholderNames.emplace_back(match.Group(_outputText, 1));
    }
}

// Logs, once per string this text shows, markup that will be drawn as typed: a link without
// its closing tag, an icon token or a hand-written placeholder naming no icon of the list, and
// markup under a letter case that breaks it.
void MultiLanguageTextPic::ReportBadMarkup(const std::string& text, const std::string& withoutLinks) {
    std::vector<std::string> problems;
    const auto report = [&](std::string problem) {
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(std::move(problem));
    };
    if (withoutLinks.find(LINK_OPENING) != std::string::npos) report("a link is not written <a href=NAME>TEXT</a>");
    for (const Engine::RegexMatch& match : PlaceholderPattern().Matches(text)) {
        const std::string_view name = match.Group(text, 1);
        if (!FindIcon(name)) report("no icon is called " + std::string(name));
    }
    std::string iconsLeft = text;
    for (const IconName& icon : inspectorIconList) ReplaceAll(iconsLeft, icon.name, "");
    for (std::string_view token : IconLikeTokens(iconsLeft)) report("no icon is called " + std::string(token));
    if (CaseFormat() != MultiLanguage::CaseFormat::Normal &&
        (text.find('<') != std::string::npos || text.find("${") != std::string::npos)) {
        report("its preset changes the letter case, which breaks markup");
    }
    if (problems.empty() || !_reportedTexts.insert(text).second) return;
    std::string line = "Rich text on \"" + Owner().Name() + "\" shows " + Quoted(text) + " as typed in part:";
    for (size_t i = 0; i < problems.size(); ++i) line += (i == 0 ? " " : "; ") + problems[i];
    Engine::Log::Write(line);
}

const IconName* MultiLanguageTextPic::FindIcon(std::string_view name) const {
    const auto found = std::find_if(inspectorIconList.begin(), inspectorIconList.end(),
                                    [&](const IconName& icon) { return !icon.name.empty() && icon.name == name; });
    return found == inspectorIconList.end() ? nullptr : &*found;
}

void MultiLanguageTextPic::ModifyMesh(Engine::TextMesh& mesh) {
    GetOutputText();
    _iconPositions.clear();
    const Engine::Text* label = GetComponent<Engine::Text>();
    const float half = static_cast<float>((label ? label->fontSize : 0) / 2);
    const size_t count = mesh.vertices.size();
    for (int v : _imagesVertexIndex) {
        if (v < 3 || static_cast<size_t>(v) >= count) continue;  // cut off by the box
        // The placeholder's bottom-left corner, moved to the middle of a font-sized square.
        const Engine::Vec2 corner = mesh.vertices[v].position;
        _iconPositions.push_back(Engine::Vec2{corner.x + half, corner.y + half} + imageOffset);
        Engine::TextVertex collapsed = mesh.vertices[v];
        collapsed.position = mesh.vertices[v - 3].position;
        for (int k = v - 2; k <= v; ++k) mesh.vertices[k] = collapsed;
    }
    MeasureLinkBoxes(mesh, _hrefInfos);
    _placeIcons = true;
}

std::vector<Engine::UiImage*> MultiLanguageTextPic::ImagesPool() const {
    std::vector<Engine::UiImage*> images;
    for (const auto& image : _imagesPool) {
        if (Engine::UiImage* live = image.Get()) images.push_back(live);
    }
    return images;
}

void MultiLanguageTextPic::UpdateQuadImage() {
    GetOutputText();
    const size_t needed = _placeholderNames.size();
    for (size_t i = 0; i < needed; ++i) PlaceImage(TakeImage(i, needed), _placeholderNames[i], i);
    CullImagesFrom(needed);
}

// Image `index` of the pool: the pool drops images that are gone, refills from the images on
// this object and below when it is empty, and grows by one new child image when it holds fewer
// than `needed`.
Engine::UiImage& MultiLanguageTextPic::TakeImage(size_t index, size_t needed) {
    std::erase_if(_imagesPool, [](const Engine::Ref<Engine::UiImage>& image) { return !image; });
    if (_imagesPool.empty()) {
        for (Engine::UiImage* image : Owner().GetComponentsInChildren<Engine::UiImage>(true)) _imagesPool.emplace_back(image);
    }
    if (_imagesPool.size() < needed) {
        Engine::GameObject& icon = GetWorld().CreateObject("Icon", &Owner(), true);
        Engine::UiImage* image = icon.AddComponent<Engine::UiImage>();
        image->raycastTarget = false;  // taps go to the text and its links
        _imagesPool.emplace_back(image);
    }
    return *_imagesPool[std::min(index, _imagesPool.size() - 1)].Get();
}

// Gives the image the icon named `name` at placeholder `index`; an image for a name that no
// icon has is hidden, so it never shows another icon's picture.
void MultiLanguageTextPic::PlaceImage(Engine::UiImage& image, std::string_view name, size_t index) const {
    const IconName* icon = FindIcon(name);
    image.SetEnabled(icon != nullptr);
    if (!icon) return;
    const Engine::Text* label = GetComponent<Engine::Text>();
    const float fontSize = label ? static_cast<float>(label->fontSize) : 0.0f;
    if (!(image.sprite == icon->sprite)) {
        image.sprite = icon->sprite;
        image.preserveAspect = true;
    }
    Engine::RectTransform* rect = image.Owner().GetRectTransform();
    if (!rect) return;
    rect->sizeDelta = {icon->scale.x * ImageScalingFactor * fontSize, icon->scale.y * ImageScalingFactor * fontSize};
    // Anchored at the text's pivot, so the anchored position is a point of the text's own space.
    const Engine::RectTransform* own = Owner().GetRectTransform();
    if (own && image.Owner().Parent() == &Owner()) rect->anchorMin = rect->anchorMax = own->pivot;
    if (index < _iconPositions.size()) rect->anchoredPosition = _iconPositions[index] + icon->offset;
}

// Takes the images from `count` on out of use: hidden now, destroyed at the end of the frame.
void MultiLanguageTextPic::CullImagesFrom(size_t count) {
    while (_imagesPool.size() > count) {
        if (Engine::UiImage* image = _imagesPool.back().Get()) {
            const Engine::ObjectHandle object = image->Owner().Handle();
            if (std::find(_culledImages.begin(), _culledImages.end(), object) == _culledImages.end()) {
                _culledImages.push_back(object);
            }
            image->SetEnabled(false);
        }
        _imagesPool.pop_back();
    }
}

void MultiLanguageTextPic::DestroyCulledImages() {
    for (Engine::ObjectHandle handle : _culledImages) {
        // An authored image on the text's own object is taken out of use but never destroyed
        // with the text's object.
        Engine::GameObject* object = GetWorld().Get(handle);
        if (object && object != &Owner()) GetWorld().DestroyImmediate(*object);
    }
    _culledImages.clear();
}

void MultiLanguageTextPic::ResetIconList() {
    _outputCurrent = false;
    _placeIcons = true;
    if (Engine::Text* label = GetComponent<Engine::Text>()) label->SetVerticesDirty();
}

void MultiLanguageTextPic::ReloadColorWords() {
    for (size_t i = 0; i < COLOR_TOKENS.size(); ++i) {
        const std::optional<std::string> word = MultiLanguageManager::TryGetTranslateString(std::string(COLOR_TOKENS[i].wordId));
        _words[i] = word.value_or(std::string());
    }
}

// After every frame's updates and drawing: a changed string refreshes the icons; images taken
// out of use are destroyed.
Engine::Routine MultiLanguageTextPic::EndOfFrameWork() {
    while (true) {
        co_await Engine::EndOfFrame();
        const Engine::Text* label = GetComponent<Engine::Text>();
        if (label && label->text != _previousText) {
            _previousText = label->text;
            _placeIcons = true;
        }
        if (_placeIcons) {
            UpdateQuadImage();
            _placeIcons = false;
        }
        if (!_culledImages.empty()) DestroyCulledImages();
    }
}

uint32_t MultiLanguageTextPic::HandledPointerEvents() const {
    // Only a text with links or a button of its own takes pointer events, so a label inside a
    // button leaves the button's presses alone.
    uint32_t handled = 0;
    if (!_hrefInfos.empty()) handled |= Engine::PointerEvents::CLICK | Engine::PointerEvents::ENTER | Engine::PointerEvents::EXIT;
    if (ActiveButton()) handled |= Engine::PointerEvents::ENTER | Engine::PointerEvents::EXIT | Engine::PointerEvents::SELECT;
    return handled;
}

void MultiLanguageTextPic::OnPointerClick(const Engine::PointerEventData& data) {
    const std::optional<Engine::Affine2> screenFromLocal = Engine::ScreenFromLocal(Owner(), Engine::UiSystem::ScreenSize());
    const std::optional<Engine::Affine2> localFromScreen = screenFromLocal ? Engine::Inverse(*screenFromLocal) : std::nullopt;
    if (!localFromScreen) return;
    const Engine::Vec2 local = localFromScreen->Apply(data.position);
    for (const HrefInfo& link : _hrefInfos) {
        for (const Engine::Rect& box : link.boxes) {
            if (!box.Contains(local)) continue;
            const std::string name = link.name;  // a listener may change the text
            onHrefClick.Invoke(name);
            return;
        }
    }
}

void MultiLanguageTextPic::OnPointerEnter(const Engine::PointerEventData&) {
    if (const Engine::Button* owned = ActiveButton()) TintImages(owned->colors.highlightedColor);
}

void MultiLanguageTextPic::OnPointerExit(const Engine::PointerEventData&) {
    if (const Engine::Button* owned = ActiveButton()) {
        TintImages(owned->colors.normalColor);
    } else if (const Engine::Text* label = GetComponent<Engine::Text>()) {
        TintImages(label->color);
    }
}

void MultiLanguageTextPic::OnSelect() {
    if (const Engine::Button* owned = ActiveButton()) TintImages(owned->colors.highlightedColor);
}

void MultiLanguageTextPic::OnDeselect() {
    if (const Engine::Button* owned = ActiveButton()) TintImages(owned->colors.normalColor);
}

void MultiLanguageTextPic::TintImages(Engine::Color color) {
    for (Engine::UiImage* image : ImagesPool()) image->color = color;
}

Engine::Button* MultiLanguageTextPic::ActiveButton() const {
    Engine::Button* owned = _button.Get();
    return owned && owned->IsActiveAndEnabled() ? owned : nullptr;
}

void MultiLanguageTextPic::Awake() {
    // Subscribed before the text's own language handler, so the colour words are current when
    // the text is translated again.
    ReloadColorWords();
    _wordsSubscription = MultiLanguageManager::OnLanguageChange.Subscribe([this] { ReloadColorWords(); });
    MultiLanguageText::Awake();
}

void MultiLanguageTextPic::Start() { _button = GetComponent<Engine::Button>(); }

void MultiLanguageTextPic::OnEnable() {
    MultiLanguageText::OnEnable();
    for (Engine::UiImage* image : ImagesPool()) image->SetEnabled(true);
    _placeIcons = true;
    StartCoroutine(EndOfFrameWork());
}

void MultiLanguageTextPic::OnDisable() {
    MultiLanguageText::OnDisable();
    for (Engine::UiImage* image : ImagesPool()) image->SetEnabled(false);
    // The end-of-frame routine stops with the component: images already out of use go now.
    if (!_culledImages.empty()) DestroyCulledImages();
}

void MultiLanguageTextPic::OnDestroy() {
    MultiLanguageManager::OnLanguageChange.Unsubscribe(_wordsSubscription);
    _wordsSubscription = 0;
    MultiLanguageText::OnDestroy();
}

void MultiLanguageTextPic::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MultiLanguageTextPic>([](auto& t) {
        DescribeMultiLanguageText(t);
        t.Field("inspectorIconList", &MultiLanguageTextPic::inspectorIconList)
            .Field("ImageScalingFactor", &MultiLanguageTextPic::ImageScalingFactor)
            .Field("hyperlinkColor", &MultiLanguageTextPic::hyperlinkColor)
            .Field("imageOffset", &MultiLanguageTextPic::imageOffset)
            .Field("onHrefClick", &MultiLanguageTextPic::onHrefClick)
            .Method("ResetIconList", &MultiLanguageTextPic::ResetIconList);
    });
}

}  // namespace MultiLanguage
