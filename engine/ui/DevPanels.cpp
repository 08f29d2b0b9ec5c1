/*
 * Runs registered panel callbacks through one ImGui context and turns the geometry they produce
 * into DrawList triangles. Build creates the context when first needed, feeds it input, runs the
 * panels and then records where the windows were and whether ImGui wants the pointer or keyboard.
 * The two Wants queries answer from that record until the next Build. Texture ids are bitmap
 * addresses, and the shared pointers stored beside them keep the bitmaps alive.
 */
#include "engine/ui/DevPanels.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace Engine
{

namespace
{
struct PanelState
{
	std::map<int, std::pair<std::string, DevPanels::Panel>> panels;
	// Shutdown leaves this counter alone, so an id from before it cannot remove a panel added
	// afterwards.
	int nextId = 1;
	ImGuiContext* context = nullptr;
	std::shared_ptr<Bitmap> fontAtlas;
	/// The pictures the panels of this frame show, by texture id.
	std::map<const void*, std::shared_ptr<const Bitmap>> textures;
	std::vector<ImRect> windows; // where the panels were drawn last
	bool wantsPointer = false;
	bool wantsKeyboard = false;
};

PanelState& State()
{
	static PanelState state;
	return state;
}

// The engine's key code doubles as the index into ImGui's KeysDown: Start stores it in KeyMap and
// FeedInput writes the key's state at that index. Each code listed here must therefore fit in that
// array.
constexpr std::pair<ImGuiKey, KeyCode> kKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Space, KeyCode::Space},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
    {ImGuiKey_Y, KeyCode::Y},
    {ImGuiKey_Z, KeyCode::Z},
};

void Start(PanelState& state)
{
	state.context = ImGui::CreateContext();
	ImGuiIO& io = ImGui::GetIO();
	io.IniFilename = nullptr; // nothing written next to the game
	io.LogFilename = nullptr;
	for (const auto& [imguiKey, key] : kKeys)
		io.KeyMap[imguiKey] = static_cast<int>(key);
	unsigned char* pixels = nullptr;
	int width = 0, height = 0;
	io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
	state.fontAtlas = std::make_shared<Bitmap>(width, height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			// Rows are packed at four bytes a pixel: in a 512-wide atlas, pixel (3, 2) starts at
			// byte (2 * 512 + 3) * 4 = 4108.
			const unsigned char* p = pixels + (y * width + x) * 4;
			state.fontAtlas->SetPixel(x, y, {p[0], p[1], p[2], p[3]});
		}
	io.Fonts->SetTexID(state.fontAtlas.get());
}

void FeedInput(ImGuiIO& io, float deltaSeconds)
{
	io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
	// ImGui needs a positive time step, so a zero or negative one is replaced with a sixtieth of a
	// second.
	io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
	const Vector2 pointer = Input::PointerPosition();
	// The engine measures the pointer from the bottom and ImGui from the top: on a 1920-pixel-high
	// screen, y 1900 becomes 20.
	io.MousePos = ImVec2(pointer.x, static_cast<float>(Screen::Height()) - pointer.y);
	io.MouseDown[0] = Input::PointerHeld();
	io.MouseDown[1] = Input::GetMouseButton(1);
	io.MouseDown[2] = Input::GetMouseButton(2);
	io.MouseWheel = Input::MouseScrollDelta().y;
	for (const auto& [imguiKey, key] : kKeys)
		io.KeysDown[static_cast<int>(key)] = Input::GetKey(key);
	io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
	io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
	io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
	if (const std::string_view text = Input::InputString(); !text.empty())
		io.AddInputCharactersUTF8(std::string(text).c_str());
}

// The font atlas is not in the map, so its own id takes the fallback, as does an id that was not
// registered for this frame.
std::shared_ptr<const Bitmap> TextureOf(const PanelState& state, ImTextureID id)
{
	if (const auto found = state.textures.find(id); found != state.textures.end())
		return found->second;
	return state.fontAtlas;
}

void AddDrawData(const ImDrawData& data, const PanelState& state, DrawList& list)
{
	std::vector<DrawVertex> vertices;
	std::vector<int> indices;
	for (int n = 0; n < data.CmdListsCount; ++n)
	{
		const ImDrawList& commands = *data.CmdLists[n];
		// Vertices are converted once per command list and shared by its commands; only the
		// indices are rebuilt for each command.
		vertices.clear();
		// Colours are unpacked from the lowest byte up: 0x80FF0000 becomes {0, 0, 255, 128}.
		for (const ImDrawVert& v : commands.VtxBuffer)
			vertices.push_back({{v.pos.x, v.pos.y},
			                    {static_cast<uint8_t>(v.col), static_cast<uint8_t>(v.col >> 8),
			                     static_cast<uint8_t>(v.col >> 16), static_cast<uint8_t>(v.col >> 24)},
			                    {v.uv.x, v.uv.y}});
		for (const ImDrawCmd& command : commands.CmdBuffer)
		{
			// Callback entries are passed over, so a draw callback added by a panel does not run.
			if (command.UserCallback)
				continue;
			indices.clear();
			// Indices count from the command's own vertex offset: index 5 with offset 1000 means
			// vertex 1005 of the shared list.
			for (unsigned i = 0; i < command.ElemCount; ++i)
				indices.push_back(static_cast<int>(commands.IdxBuffer[command.IdxOffset + i] + command.VtxOffset));
			const ImVec4 clip = command.ClipRect;
			DrawOrder order;
			// ImGui gives the clip as two corners, ClipRect wants a size: (10, 20, 110, 70)
			// becomes 100 by 50 at (10, 20).
			order.clip = ClipRect{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.z - clip.x),
			                      static_cast<int>(clip.w - clip.y)};
			list.AddTriangles(TextureOf(state, command.TextureId), TextureVariant::Normal, vertices, indices, order);
		}
	}
}
} // namespace

int DevPanels::Add(std::string name, Panel panel)
{
	PanelState& state = State();
	state.panels.emplace(state.nextId, std::make_pair(std::move(name), std::move(panel)));
	return state.nextId++;
}

void DevPanels::Remove(int id)
{
	State().panels.erase(id);
}

bool DevPanels::Any()
{
	return !State().panels.empty();
}

bool DevPanels::WantsPointer()
{
	const PanelState& state = State();
	if (!Any())
		return false;
	// Over a panel now, or still holding what was pressed on one (a window being dragged).
	const Vector2 pointer = Input::PointerPosition();
	const ImVec2 at(pointer.x, static_cast<float>(Screen::Height()) - pointer.y);
	for (const ImRect& window : state.windows)
		if (window.Contains(at))
			return true;
	// A press that starts this frame outside every window belongs to the game, even if ImGui
	// wanted the pointer at the last build; hence the PointerDown test.
	return state.wantsPointer && Input::PointerHeld() && !Input::PointerDown();
}

bool DevPanels::WantsKeyboard()
{
	return Any() && State().wantsKeyboard;
}

void* DevPanels::Texture(std::shared_ptr<const Bitmap> bitmap)
{
	if (!bitmap)
		return State().fontAtlas.get();
	// The address is taken before the move below empties `bitmap`.
	void* id = const_cast<Bitmap*>(bitmap.get());
	State().textures[id] = std::move(bitmap);
	return id;
}

void DevPanels::Build(DrawList& list, float deltaSeconds)
{
	PanelState& state = State();
	// Nothing recorded is refreshed without panels, which is why both Wants queries check Any()
	// first.
	if (state.panels.empty())
		return;
	if (!state.context)
		Start(state);
	ImGui::SetCurrentContext(state.context);
	ImGuiIO& io = ImGui::GetIO();
	FeedInput(io, deltaSeconds);
	// Must come before the panels run: they register this frame's pictures, and AddDrawData looks
	// them up at the end. Clearing in between would show the font atlas in place of each picture.
	state.textures.clear();
	ImGui::NewFrame();
	// Copy: a panel may remove itself.
	const auto panels = state.panels;
	// Working from the copy, a panel removed by an earlier one still runs this frame, and one
	// added now waits for the next Build.
	for (const auto& [id, entry] : panels)
		if (entry.second)
			entry.second();
	ImGui::Render();
	state.wantsPointer = io.WantCaptureMouse;
	state.wantsKeyboard = io.WantCaptureKeyboard;
	state.windows.clear();
	// ImGui's list also holds windows not shown this frame; counting those would block the pointer
	// over empty space.
	for (const ImGuiWindow* window : state.context->Windows)
		if (window->Active && !window->Hidden)
			state.windows.push_back(window->Rect());
	AddDrawData(*ImGui::GetDrawData(), state, list);
}

void DevPanels::Shutdown()
{
	PanelState& state = State();
	state.panels.clear();
	if (state.context)
		ImGui::DestroyContext(state.context);
	// A null context makes the next Build with a panel start afresh, font atlas included.
	state.context = nullptr;
	state.fontAtlas.reset();
	state.textures.clear();
	state.windows.clear();
	state.wantsPointer = state.wantsKeyboard = false;
}

} // namespace Engine
