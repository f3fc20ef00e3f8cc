# Garden: a cook who has lost heart, and an heiress who eats alone.
story 5

chapter 0
backdrop 6
narrator: For three days Tao walked behind the others, and did not ask what was for lunch.
Tao left: We should turn round. She doesn't want me.
Wen right: We have four coins. We can afford to turn round, but not to go anywhere.
Dun left: Big house. Sign says "Cook wanted".
Wen: It says "Another cook wanted".
Tao: Fine. One month, for the fare home.
backdrop 11
narrator: The garden had nine ponds, a thousand peach trees, and no footprints.
Fu right: I am Fu, the steward. You will be cook number forty-one.
Wen left: What became of the other forty?
Fu: They wept, sir, chiefly. Miss Lan does not eat.
Dun: At all?
Fu: A biscuit, when she believes herself unobserved.
Tao: How old is she?
Fu: Eight. The master and mistress are at sea, buying silk. They send presents.
Wen: How long have they been gone?
Fu: Two rooms of presents, sir.
Lan left: Is that the new one? She looks as if she's been crying already.
Tao right: It saves time.
Lan: I shan't like anything you make.
Tao: I don't suppose I will either.
Lan: Oh. They usually say, "We'll see about that, poppet."
narrator hide: Miss Lan watched her all the way to the kitchen, with the beginnings of interest.

chapter 1
backdrop 2
narrator: Tao poached a chicken. She did everything right, and did not hum once.
Wen left: Skin like silk. Ginger and spring onion. It is flawless.
Dun right: Tastes sad.
Tao left: It's a chicken, Dun. It's had a bad day.
backdrop 1
narrator: The dish went in under a silver cover, and came out under the same one.
Fu right: Miss Lan says no, thank you.
Tao: Did she try it?
Fu: She looked at it. It is further than number thirty got.
Tao: What did number thirty make?
Fu: A swan, miss, out of radishes. It flapped.
Wen: And what happens to all this food?
Fu: It is thrown away. The rules of the house forbid the staff to touch it.
Tao: Thrown away? A whole chicken?
Dun aside: There she is.
Tao: Open the back gate. Anyone who's passing eats. Is there a rule against that?
Fu: Nobody has ever imagined it, miss. So, no.
narrator dim: By evening, the back gate was the best restaurant in Garden.
narrator hide: High up in the house, a curtain moved.

chapter 2
backdrop 11
narrator: A reward had been posted for anyone who could make Miss Lan finish a meal.
Jin right: Children are simple. One merely finds the most expensive thing.
Tao left: Hello, Jin. You can stop following us. There's no secret, and we're going home.
Jin: Going home? You can't. What would I do all day?
Fu left: Mr Jin, miss, with an abalone.
Jin: Dried for ten years! Simmered for seven days! It has its own passport!
Lan left: It looks like an ear.
Jin: It cost as much as a horse.
Lan: I've got a horse. I don't eat that either.
Jin: Come, come. When I was your age I'd have given anything for such a dinner.
Lan: What did you have?
Jin: The crusts off other people's plates. In a warm kitchen, with somebody scolding.
Lan: Was it nice?
Jin: It was the best... It was most unhygienic. Good day.
Tao: Jin, you've left your ear.
Jin: Slice it thin, for the gate. Don't say it was me.
narrator dim: That night a road mender ate abalone, and said it was nearly as good as mushroom.
narrator hide: Tao almost laughed. It took her by surprise.

chapter 3
backdrop 1
narrator: Dun carried in the dinner himself, and was gone for some time.
Dun left: Long table.
Wen right: How long?
Dun: Soup was cold when I got there.
narrator dim: Tao went to see. It had sixty chairs, and a cushion on one.
Lan right: You're not supposed to come in. You'll have to shout.
Tao left: WHO SITS IN THE OTHERS?
Lan: Father's is the far one. I think. I can't really see it.
Tao: Doesn't Fu eat with you?
Fu right: I stand behind Miss Lan, miss, at a respectful distance.
Lan left: I can hear myself chew. It goes all round the room and comes back.
Tao right: That's horrible.
Lan: It's rosewood.
backdrop 2
Tao: Forty cooks, and they all thought it was the food.
Wen left: You have a diagnosis?
Tao: It's none of my business. I've given up interfering.
narrator hide: She then chopped a cabbage in a very interfering way.

chapter 4
backdrop 11
narrator: A new customer joined the queue at the gate. It wore a flour sack and silk slippers.
Lan right: Good evening. I am a poor orphan.
Dun left: Get a lot of those. Had a peasant once.
Lan: I don't want any food. I only want to know why they're all so noisy.
Wen left: The carter is telling the story of his knee. It improves nightly.
Lan: That woman took something out of that man's bowl!
Tao left: That's his wife. It tastes better out of his.
Lan: Does it? Why?
Tao: Nobody knows. Budge up, orphan, you're blocking the bench.
narrator dim: She was wedged between a washerwoman and Dun. Somebody handed her a chicken wing.
Lan: But what happened to the knee THEN?
narrator dim: When the story ended, she was holding a small clean bone.
Lan: Someone's eaten my wing.
Fu left: Miss Lan! Out of doors! On a bench!
Lan: I must go. That's my... orphan keeper.
Fu: It must not happen again, miss. I gave the master my word to keep her safe.
narrator hide: He locked the gate. But he picked up the little bone, and looked at it for a long time.

chapter 5
backdrop 11
narrator: If Lan could not go out to the dinner, she could at least meet it beforehand.
Tao left: This is the kitchen garden. Those are your greens.
Lan right: They're in the dirt! Who dropped them?
Wen left: They grow there, Miss Lan.
Lan: On purpose?
Tao: Pull. No, from the bottom. Lean back.
narrator dim: There was a squelch, and the heiress to nine ponds sat down in the tenth.
Lan: I got it! It's hollow! You can blow through it!
Tao: Water spinach. Garlic, a hot wok, and count to twenty.
backdrop 2
Lan: ...nineteen, twenty! Is it done? Did I cook?
Tao: You cooked. Now the cook has to taste it. That's not eating, it's work.
Lan: It needs more work. And a bit more. It's quite a big job.
Fu left: Miss Lan, there is mud on your ear.
Lan: Fu, I made this. You have to try it.
Fu: The staff may not, miss. It is the rule.
Lan: Oh. Yes. I forgot.
narrator dim: She put down her chopsticks, and did not pick them up again.
narrator hide: Fu went and counted the spoons, which he did when he was unhappy.

chapter 6
backdrop 18
narrator: Tao could not sleep. Someone small was already sitting on the step.
Lan right: Why were you crying, when you came?
Tao left: My granny went away. I followed her, and she left word not to.
Lan: Mine say, "Be good, and don't miss us." So I don't.
Tao: Not at all?
Lan: I thought if I got thin enough, somebody would have to write and tell them.
Tao: Oh, Lan. Have you tried just asking them to come home?
Lan: They might say no. It's better not to know.
Tao: That's silly. You can't stop halfway because you're scared of the end.
Lan: Did you read all of your granny's letter?
Tao: There are five more bowls. But I know what it says.
Lan: That's silly. You can't stop halfway because...
Tao: Yes, all right.
Lan: I'll do mine if you do yours.
Tao: You're a horrible child.
Lan: I know. I've had lessons.
narrator hide: They shook on it, and split the secret biscuit.

chapter 7
backdrop 2
narrator: Lan's letter took nine drafts, and ended up five words long.
Lan right: "Please come home for dinner." Is it too pushy?
Wen left: It is the best thing in the language. I would not touch a stroke.
Lan: I want to send them a milk pudding too. So they know what they're missing.
Tao left: It won't travel. It has a skin like a soap bubble.
Lark right: Did somebody say travel?
Wen: No! Nobody did! We were hoping for the ox!
Lark: Silk ship, southern ocean? Give it here. Back in a jiffy!
narrator dim: She had gone before the pudding stopped wobbling.
Tao: Lan, I have to tell you something about Lark.
Lan: How long does she usually take?
Dun left: You'll be taller.
Lan: Oh. Well, I asked. That was the hard part.
Tao: Which way did she go?
Wen right: North. Directly away from the sea.
Fu left: Might I borrow your large gentleman tomorrow, miss? And does he own a saw?
narrator hide: Fu had counted the spoons eleven times, and reached a decision.

chapter 8
backdrop 1
narrator: The noise began at dawn. By dinner, the hall was full of sawdust.
Fu right: I regret to report an accident to the table, Miss Lan.
Lan left: It's in ten pieces!
Dun right: Slipped. Nine times.
Fu left: The rules forbid the staff to sit at the great table. There is no longer one.
Wen right: I have been through them twice. They are silent on small tables.
Fu: I promised to keep you safe, miss. I believe I mistook it for keeping you.
Lan right: Fu, are you going to sit down?
Fu: If I can recall how it is done.
narrator dim: In came the gardeners, the washerwoman, and the carter with his knee.
Tao right: Chicken, abalone, and greens by Miss Lan! Elbows on the table, everyone!
Lan left: Fu, can I have a bit of yours?
Fu right: It is the same as your own, miss.
Lan: No, it's better. Nobody knows why.
Wen: Third helping. Tao, you are humming.
Tao left: Am I? So I am.
narrator hide: Nobody could hear themselves chew.

chapter 9
backdrop 11
narrator: A week later, a cloud of dust came up the drive with a carriage behind it.
Lark right: Sorry! Got lost! Ran into some people on the north road, coming home by land!
Wen left: She went the wrong way, and they were there. I may give up logic.
Lan right: MOTHER! FATHER! We've broken the table!
narrator dim: The pudding had not survived. Nobody minded.
Fu left: An old lady left this, miss. For the first cook to notice the chairs.
Tao right: You had it all along? Oh. I don't think I can look.
Lan left: We shook on it.
backdrop goods 3
narrator: Tao shut one eye, and turned it over.
backdrop 11
Tao: "Without."
Wen: "Do not follow me WITHOUT"! It is conditional! Oh, you beautiful preposition!
Tao: She doesn't mind me coming. She only wants me to bring something!
Dun left: Bring what?
Tao: I don't know! I don't care! Where's the next one?
Fu: Market, miss. Here is your fare home.
Tao: We'll spend it going the other way. Is there any chicken left? I'm starving.
Jin right alone aside: They're going on! Thank heavens. I mean, curses. Bearers!
narrator hide: The sign on the gate now read, "Guests wanted".
