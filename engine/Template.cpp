/*
 * Turns a JSON document into a flat list of nodes and clones that list into live objects. Parser
 * builds the nodes and checks their structure, then CheckFields runs ReadAllFields without objects
 * to check each field. Build creates the objects, adds their components and runs ReadAllFields
 * again, now writing to them. Node indexes tie the phases together: the object built from
 * m_nodes[i] is objects[i], which is how Reader turns a path into an object. A template made from
 * a builder function has no nodes and takes a short branch in Build.
 */
#include "engine/Template.h"

#include <algorithm>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace Engine
{

namespace
{
// Bounds the recursion of ParseNode. Roots have depth 0, so 65 levels pass and the next is
// refused.
constexpr int kMaximumDepth = 64;
// Counted over the whole document, since all roots of a scene share m_nodes.
constexpr size_t kMaximumObjects = 100000;

// Splits off the first part of a path: "Body/Weapon/Tip" gives "Body" and "Weapon/Tip", and "Body"
// gives "Body" and an empty rest. "Body/" gives the same as "Body". Both results are views into
// the argument and must not outlive its text.
std::pair<std::string_view, std::string_view> SplitHead(std::string_view path)
{
	const size_t slash = path.find('/');
	if (slash == std::string_view::npos)
		return {path, {}};
	return {path.substr(0, slash), path.substr(slash + 1)};
}

// Refuses unknown keys, so that a misspelt member is reported instead of being silently left at
// its default.
bool OnlyMembers(const nlohmann::json& object, std::initializer_list<std::string_view> allowed, std::string& error)
{
	for (const auto& [key, value] : object.items())
		if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
		{
			error = "unknown member '" + key + "'";
			return false;
		}
	return true;
}
} // namespace

/// Resolves references against the document's nodes while checking, or against the built
/// objects while cloning.
class Template::Reader final : public FieldReader
{
public:
	// A null list of objects selects checking; otherwise it must hold one object per node, in node
	// order.
	Reader(const Template& owner, const std::vector<GameObject*>* objects) : m_owner(owner), m_objects(objects) {}

	bool IsChecking() const override { return m_objects == nullptr; }

	bool Reference(std::string_view path, const TypeInfo* component, GameObject*& out, std::string& error) override
	{
		const int node = m_owner.Resolve(path);
		if (node < 0)
		{
			error = "no object '" + std::string(path) + "' in this template";
			return false;
		}
		if (!m_objects)
		{
			// The component is looked for in the nodes, as no object exists yet. Building needs no
			// second look, because a template has to pass this check first.
			if (component && !m_owner.HasComponent(node, *component))
			{
				error = "'" + std::string(path) + "' has no " + component->Name();
				return false;
			}
			out = nullptr;
			return true;
		}
		out = (*m_objects)[node];
		return true;
	}

private:
	const Template& m_owner;
	const std::vector<GameObject*>* m_objects;
};

/// Reads the object trees of a document into nodes, checking each member as it goes.
class Template::Parser
{
public:
	explicit Parser(Template& target) : m_target(target) {}

	/// Takes the fields out of the document rather than copying them.
	bool ParseNode(nlohmann::json& json, int parent, std::string where, int depth, std::string& error)
	{
		if (!json.is_object())
			return Fail(where, "expected an object, found " + Detail::Quote(json), error);
		// Tested before the node is added, so exactly kMaximumObjects nodes fit.
		if (depth > kMaximumDepth || m_target.m_nodes.size() >= kMaximumObjects)
			return Fail(where, "the template is nested too deeply or holds too many objects", error);
		std::string problem;
		if (!OnlyMembers(json, {"name", "active", "layer", "tag", "transform", "components", "children"}, problem))
			return Fail(where, problem, error);
		Node node;
		node.parent = parent;
		NoReferenceReader plain(false);
		if (!ReadMember(json, "name", node.name, plain, problem))
			return Fail(where, problem, error);
		// The name is read before the other members so that their errors can show it, as in
		// "objects[0] 'Room_1'".
		node.where = where + " '" + node.name + "'";
		if (!ReadMember(json, "active", node.active, plain, problem) ||
		    !ReadMember(json, "layer", node.layer, plain, problem) ||
		    !ReadMember(json, "tag", node.tag, plain, problem))
			return Fail(node.where, problem, error);
		if (node.layer < 0 || node.layer > 31)
			return Fail(node.where, "member 'layer': " + std::to_string(node.layer) + " is not a layer (0 to 31)",
			            error);
		if (!ParseTransform(json, node, problem) || !ParseComponents(json, node, problem))
			return Fail(node.where, problem, error);

		// A node is stored before its children are parsed, so parents precede their descendants in
		// m_nodes. Build depends on this order to find each parent already created.
		const int index = static_cast<int>(m_target.m_nodes.size());
		// Copied because the node is moved away next, and because parsing children can reallocate
		// m_nodes and invalidate references into it.
		const std::string nodeWhere = node.where;
		m_target.m_nodes.push_back(std::move(node));
		if (parent < 0)
			m_target.m_roots.push_back(index);
		else
			m_target.m_nodes[parent].children.push_back(index);

		const auto children = json.find("children");
		if (children == json.end())
			return true;
		if (!children->is_array())
			return Fail(nodeWhere, "member 'children': expected a list, found " + Detail::Quote(*children), error);
		for (size_t i = 0; i < children->size(); ++i)
			if (!ParseNode((*children)[i], index, nodeWhere + " > children[" + std::to_string(i) + "]", depth + 1,
			               error))
				return false;
		return true;
	}

private:
	static bool Fail(const std::string& where, const std::string& problem, std::string& error)
	{
		error = where + ": " + problem;
		return false;
	}

	template <typename T>
	static bool ReadMember(const nlohmann::json& json, const char* name, T& out, FieldReader& reader,
	                       std::string& error)
	{
		// A missing member counts as success and leaves the default already in the output; only a
		// value that is present but unreadable fails.
		const auto member = json.find(name);
		if (member == json.end() || FieldCodec<T>::Read(*member, out, reader, error))
			return true;
		error = std::string("member '") + name + "': " + error;
		return false;
	}

	static bool ParseTransform(nlohmann::json& json, Node& node, std::string& error)
	{
		const TypeInfo* transform = TypeRegistry::Instance().Of<Transform>();
		// Set first, so a node without a "transform" member still has a type for HasComponent and
		// Build.
		node.transformType = transform;
		const auto member = json.find("transform");
		if (member == json.end())
			return true;
		if (!member->is_object())
			return Detail::Expected("a transform object", *member, error);
		node.transformFields = std::move(*member);
		if (const auto named = node.transformFields.find("type"); named != node.transformFields.end())
		{
			const TypeInfo* type =
			    named->is_string() ? TypeRegistry::Instance().Find(named->get<std::string>()) : nullptr;
			// The type must derive from Transform, since Build hands it to CreateGameObject to
			// make the object's transform.
			if (!type || !type->IsA(*transform))
			{
				error = "transform: " + Detail::Quote(*named) + " is not a registered transform type";
				return false;
			}
			node.transformType = type;
			// Removed because what remains is passed to ReadObjectFields, where "type" is not
			// meant as a field. The iterator is invalid from here on.
			node.transformFields.erase("type");
		}
		return true;
	}

	static bool ParseComponents(nlohmann::json& json, Node& node, std::string& error)
	{
		const auto member = json.find("components");
		if (member == json.end())
			return true;
		if (!member->is_array())
			return Detail::Expected("a list of components", *member, error);
		const TypeInfo* componentRoot = TypeRegistry::Instance().Of<Component>();
		for (size_t i = 0; i < member->size(); ++i)
		{
			nlohmann::json& entry = (*member)[i];
			const std::string where = "components[" + std::to_string(i) + "]";
			std::string problem;
			ComponentNode component;
			NoReferenceReader plain(false);
			if (!entry.is_object())
				Detail::Expected("a component object", entry, problem);
			// The checks share one message and stop at the first failure, so a non-object entry is
			// not searched for members.
			if (!problem.empty() || !OnlyMembers(entry, {"type", "enabled", "fields"}, problem) ||
			    !ReadMember(entry, "enabled", component.enabled, plain, problem))
			{
				error = where + ": " + problem;
				return false;
			}
			const auto named = entry.find("type");
			// A "type" that is not a string is treated like an unknown one, because
			// get<std::string> would throw on it.
			const TypeInfo* type = named != entry.end() && named->is_string()
			                           ? TypeRegistry::Instance().Find(named->get<std::string>())
			                           : nullptr;
			if (!type)
			{
				error = where + ": member 'type': " + (named == entry.end() ? "missing" : Detail::Quote(*named)) +
				        " is not a registered component type";
				return false;
			}
			// Passing this test is what allows Build to call Create and cast the result to
			// Component.
			if (!type->IsA(*componentRoot) || !type->CanCreate())
			{
				error = where + ": " + type->Name() +
				        (type->IsTransform() ? " is a transform; it goes in 'transform'"
				                             : " cannot be added as a component");
				return false;
			}
			component.type = type;
			component.where = where + " (" + type->Name() + ")";
			// Without "fields" the value stays null, which ReadAllFields takes as nothing to read.
			if (const auto fields = entry.find("fields"); fields != entry.end())
				component.fields = std::move(*fields);
			node.components.push_back(std::move(component));
		}
		return true;
	}

	Template& m_target;
};

std::shared_ptr<const Template> Template::Parse(const nlohmann::json& document, std::string& error, std::string source)
{
	// Copies the document once, so that the moving overload can take it apart without touching the
	// caller's value.
	return Parse(nlohmann::json(document), error, std::move(source));
}

std::shared_ptr<const Template> Template::Parse(nlohmann::json&& document, std::string& error, std::string source)
{
	std::shared_ptr<Template> parsed = ParseTree(std::move(document), error, std::move(source));
	if (!parsed || !parsed->CheckFields(error))
		return nullptr;
	return parsed;
}

std::shared_ptr<Template> Template::ParseTree(nlohmann::json&& document, std::string& error, std::string source)
{
	auto parsed = std::make_shared<Template>();
	parsed->m_source = std::move(source);
	Parser parser(*parsed);
	// The "objects" key alone decides that this is a scene; it must then be the only member.
	if (document.is_object() && document.contains("objects"))
	{
		parsed->m_scene = true;
		if (document.size() != 1 || !document["objects"].is_array())
		{
			error = "a scene document is {\"objects\": [ objects ]}";
			return nullptr;
		}
		nlohmann::json& objects = document["objects"];
		// Each root starts with parent -1 and depth 0, and the first fault discards the whole
		// template.
		for (size_t i = 0; i < objects.size(); ++i)
			if (!parser.ParseNode(objects[i], -1, "objects[" + std::to_string(i) + "]", 0, error))
				return nullptr;
	}
	else if (!parser.ParseNode(document, -1, "object", 0, error))
		return nullptr;
	return parsed;
}

bool Template::CheckFields(std::string& error) const
{
	std::vector<std::string> errors;
	// While checking, each failed read stores a message before stopping, so the list cannot be
	// empty when this returns false.
	if (ReadAllFields(nullptr, errors))
		return true;
	error = errors.front();
	return false;
}

std::shared_ptr<const Template> Template::FromBuilder(Builder builder)
{
	auto made = std::make_shared<Template>();
	made->m_builder = std::move(builder);
	return made;
}

int Template::Resolve(std::string_view path) const
{
	// These paths mean the root of a template. A scene may have several roots, so there they name
	// nothing.
	if (path.empty() || path == ".")
		return m_scene || m_roots.empty() ? -1 : m_roots.front();
	// Paths in a template start below the root: "Body/Weapon" looks for a child "Body", and the
	// root's own name is not part of it.
	if (!m_scene)
		return m_roots.empty() ? -1 : FindBelow(m_roots.front(), path);
	const auto [head, rest] = SplitHead(path);
	for (int root : m_roots)
	{
		if (m_nodes[root].name != head)
			continue;
		if (rest.empty())
			return root;
		// A root that matches by name but lacks the rest is passed over, so a later root of the
		// same name can still match.
		if (const int found = FindBelow(root, rest); found >= 0)
			return found;
	}
	return -1;
}

int Template::FindBelow(int node, std::string_view path) const
{
	// Same rule as Transform::Find: the first child of that name that leads to the rest.
	const auto [head, rest] = SplitHead(path);
	// With two children named "Body" of which the second holds "Weapon", "Body/Weapon" fails in
	// the first and is found in the second.
	for (int child : m_nodes[node].children)
	{
		if (m_nodes[child].name != head)
			continue;
		if (rest.empty())
			return child;
		if (const int found = FindBelow(child, rest); found >= 0)
			return found;
	}
	return -1;
}

bool Template::HasComponent(int node, const TypeInfo& type) const
{
	const Node& at = m_nodes[node];
	// The transform counts as a component here, and IsA lets a reference ask for a base type.
	if (at.transformType->IsA(type))
		return true;
	return std::any_of(at.components.begin(), at.components.end(),
	                   [&type](const ComponentNode& component) { return component.type->IsA(type); });
}

bool Template::ReadAllFields(const std::vector<GameObject*>* objects, std::vector<std::string>& errors) const
{
	Reader reader(*this, objects);
	// Returns whether to go on: a fault ends a check, but while building it is noted and the
	// remaining fields are still set.
	const auto read = [&](const TypeInfo& type, const nlohmann::json& fields, Object* target, const std::string& where)
	{
		std::string problem;
		if (fields.is_null() || type.ReadObjectFields(fields, target, reader, problem))
			return true;
		errors.push_back(where + ": " + problem);
		return !reader.IsChecking();
	};
	for (size_t i = 0; i < m_nodes.size(); ++i)
	{
		const Node& node = m_nodes[i];
		// Stays null while checking, so ReadObjectFields gets no target to write to.
		GameObject* object = objects ? (*objects)[i] : nullptr;
		if (!read(*node.transformType, node.transformFields, object ? object->GetTransform() : nullptr,
		          node.where + " > transform"))
			return false;
		for (size_t c = 0; c < node.components.size(); ++c)
		{
			const ComponentNode& component = node.components[c];
			// Components sit after the transform, in template order.
			Component* live = object ? object->Components()[c + 1].get() : nullptr;
			if (!read(*component.type, component.fields, live, node.where + " > " + component.where))
				return false;
		}
	}
	// After a build pass this can be false although every node was visited; Build ignores it and
	// logs the messages instead.
	return errors.empty();
}

std::vector<GameObject*> Template::Build(Transform* parent, std::string_view suffix, const Placement* placement) const
{
	const auto place = [placement](GameObject& root)
	{
		if (!placement)
			return;
		root.GetTransform()->SetPosition(placement->position);
		root.GetTransform()->SetRotation(placement->rotation);
	};
	// The builder creates the tree itself; the suffix and placement are applied to the root it
	// returns, and a null root gives an empty list.
	if (m_builder)
	{
		GameObject* root = m_builder(parent);
		if (!root)
			return {};
		root->SetName(root->GetName() + std::string(suffix));
		place(*root);
		return {root};
	}
	const TypeInfo* plainTransform = TypeRegistry::Instance().Of<Transform>();
	std::vector<GameObject*> objects(m_nodes.size());
	// Nodes are stored parents first. Roots stay inactive until every field is set, so wake
	// and enable hooks see the finished tree.
	for (size_t i = 0; i < m_nodes.size(); ++i)
	{
		const Node& node = m_nodes[i];
		// The parent's entry is already filled, because parents come first in m_nodes.
		Transform* under = node.parent < 0 ? parent : objects[node.parent]->GetTransform();
		GameObject* object = node.transformType == plainTransform
		                         ? GameObject::Create(node.name, under)
		                         : node.transformType->CreateGameObject(node.name, under);
		// Children take their own flag at once, but stay inactive in the hierarchy below an
		// inactive root. Components added later therefore do not wake in Runtime::OnAttached.
		object->SetActive(node.parent < 0 ? false : node.active);
		object->SetLayer(node.layer);
		object->SetTag(node.tag);
		objects[i] = object;
	}
	// A separate pass after all objects exist and before fields are read, because a reference may
	// point to an object or component later in the document.
	for (size_t i = 0; i < m_nodes.size(); ++i)
		for (const ComponentNode& node : m_nodes[i].components)
		{
			Component* component = objects[i]->AddComponent(
			    std::unique_ptr<Component>(static_cast<Component*>(node.type->Create().release())));
			// Done while the tree is inactive, so the component gets Awake on activation but not
			// OnEnable.
			if (!node.enabled)
				component->SetEnabled(false);
		}
	std::vector<std::string> errors;
	ReadAllFields(&objects, errors);
	for (const std::string& error : errors)
		Log::Error("template" + (m_source.empty() ? std::string() : " '" + m_source + "'") +
		           ": field not set: " + error);
	std::vector<GameObject*> roots;
	for (int root : m_roots)
	{
		GameObject* object = objects[root];
		// Renaming here does not disturb references: Resolve compares the names in the nodes, not
		// those of the objects.
		object->SetName(object->GetName() + std::string(suffix));
		// Comes after the fields, so a placement overrides the position and rotation written in
		// the document.
		place(*object);
		roots.push_back(object);
	}
	// A loop of its own, so that no hook runs until every root is named and placed. A root marked
	// inactive in the document stays asleep.
	for (int root : m_roots)
		objects[root]->SetActive(m_nodes[root].active);
	return roots;
}

} // namespace Engine
